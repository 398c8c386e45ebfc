#pragma once

#include <functional>
#include <vector>

#include "core/camera/camera_preset.h"
#include "core/camera/camera_translate_settings.h"
#include "core/camera/translate_camera_settings.h"
#include "core/level/kinds/level_stage_type.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/util/math.h"

namespace kitchen {

// The restaurant's one camera rig. Translate moves carry the controller's
// own transform to a pose at a set speed or along a path; presets and the
// follow mode move the rig root. A translate move cancels any move or
// preset in progress, a preset only an earlier preset; a cancelled move
// never calls back. Moves step on scaled time, the follow mode on unscaled
// time after every update of the frame.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::Camera> currentCamera;
    engine::Vector3 targetOffset{0.0f};
    float moveRightDamping = 1.0f;
    float moveForwardDamping = 1.0f;
    float moveUpdDamping = 20.0f;
    engine::Ref<engine::Transform> rootCameraTransform;
    std::vector<CameraPreset> presets;

    engine::Camera* CurrentCamera() const { return currentCamera.Get(); }
    engine::Transform* FollowingTarget() const { return state_.followingTarget.Get(); }
    // Does nothing without a camera.
    void SetIsCameraEnabled(bool enabled);

    // Settings are read only by animated moves; without them a move lands
    // at once. An immediate move calls back before it returns.
    void TranslateTo(engine::Transform* toTransform, const CameraTranslateSettings* settings,
                     bool immediately, std::function<void()> onFinishCallback = {});
    void TranslateTo(const engine::Vector3& finishPosition, const engine::Quaternion& finishRotation,
                     const CameraTranslateSettings* settings, bool immediately,
                     std::function<void()> onFinishCallback = {});
    // Through the first three transforms as Bezier control points, turning
    // to the last one's rotation. One transform gives a straight move; none
    // lands at once and calls back.
    void TranslateTo(const std::vector<engine::Transform*>& transitionTransforms,
                     const TranslateCameraSettings* settings, std::function<void()> onFinishCallback = {});
    // A stage kind without a preset is ignored.
    void SetPreset(LevelStageType type, bool immediately);

    void StartFollowingTarget(engine::Transform* targetTransform);
    void SetTargetImmediately(engine::Transform* targetTransform);

protected:
    void LateUpdate() override;

private:
    struct FollowStep {
        engine::Vector3 right{0.0f}, forward{0.0f}, up{0.0f};
        float dRight = 0.0f, dForward = 0.0f, dUp = 0.0f;
    };
    // The catch-up toward the target along the camera's flattened axes; false
    // without a target or a camera.
    bool MeasureFollow(FollowStep& out) const;

    // Run-time state: a clone starts it afresh.
    struct State {
        engine::RoutineHandle presetRoutine;
        engine::Ref<engine::Transform> followingTarget;
        engine::Vector3 startFollowingTargetPosition{0.0f};

        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
    };
    State state_;
};

}  // namespace kitchen
