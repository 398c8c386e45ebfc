#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/camera/camera_controller.h"
#include "core/player/i_joystick_interactable.h"
#include "core/tableware/tableware_container.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "foundation/scene/trigger_handler.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/values/min_max.h"
#include "stations/cooking/grill/grill.h"

namespace kitchen {

// The frying pan as a tableware container: it holds the pieces handed to
// it, tilts after the joystick's movement, throws its contents up when the
// toss animation fires, eases the pieces' drag when frying starts, carries
// the grill that browns them, and tips them into the next container.
class Pan : public TablewareContainer, public IJoystickInteractable {
public:
    enum class PanState : int32_t { Default = 0, Loading = 1, Grill = 2, Unloading = 3 };

    struct PanStateInfo {
        PanState state = PanState::Default;
        std::vector<engine::Ref<engine::GameObject>> activateObjects;
    };

    engine::Ref<kitchen::Grill> grill;
    engine::Ref<engine::Transform> panViewTransform;
    float maxTiltDegrees = 20.0f;
    engine::Ref<TriggerHandler> panTrigger;
    engine::Ref<engine::Transform> panGrip;
    MinMaxFloat torque;
    float panRadius = 0.5f;
    MinMaxFloat objectsDrag;
    MinMaxFloat objectsAngularDrag;
    engine::AnimationCurve changeDragCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float changeDragDuration = 0.5f;
    std::vector<PanStateInfo> panStatesInfos;
    engine::Ref<engine::Transform> levelTransform;
    engine::Ref<MTweens::MTweenAnimation> unloadAnimation;
    engine::Ref<MTweens::MTween> eventTween;
    engine::Ref<engine::Transform> idleAnimationRotateRoot;
    engine::Ref<engine::ParticleSystem> unloadParticleSystem;

    kitchen::Grill* Grill() const { return grill.Get(); }
    bool CanPlayerRotate() const { return _run.canPlayerRotate; }
    // Either way the tilt starts again from level.
    void SetCanPlayerRotate(bool value);
    PanState CurrentState() const { return _run.currentState; }
    engine::Vector2 MoveDirection() const { return _run.moveDirection; }

    void SetState(PanState state);
    void StartInteract();
    void StopInteract();
    void SetObjectsDrag();
    // One tilt step toward a direction in the horizontal plane (up levels it).
    void SetRotation(const engine::Vector3& direction);
    // The toss: pieces near the grip fly along the pan toward its far side,
    // pieces at the far rim mostly up, and spin grows with the distance.
    void ApplyForceToObjects(const engine::Vector3& force, const MinMaxFloat& pushForce, const MinMaxFloat& pushTilt);
    // The share of the push ranges a toss uses: 1 for any range, equal or
    // not, so a toss never reaches the physics with an undefined factor.
    static float TossFactor(const MinMaxFloat& pushTilt);
    void UnloadCookedObjects(ITablewareContainer* tablewareContainer, std::function<void()> onFinishCallback) override;
    void StartGrill();
    void StopGrill();
    void TriggerSetActive(bool active);
    void FreeObjects();

    void JoystickPointerDown(const engine::Vector3& /*position*/) override {}
    void JoystickDrag(const engine::Vector2& joystick) override;
    void JoystickPointerUp(const engine::Vector3& position) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

private:
    engine::Routine ChangeDrag(engine::Ref<engine::Rigidbody> body);

    struct Run {
        engine::Ref<CameraController> cachedCameraController;
        bool canRotate = true;
        engine::Vector2 lastOffset{0.0f};
        engine::Vector2 moveDirection{0.0f};
        engine::Vector3 defaultGravity{0.0f, -9.81f, 0.0f};
        PanState currentState = PanState::Default;
        engine::RoutineHandle changeDragRoutine;
        engine::Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool canPlayerRotate = false;
        bool enableIdleAnimation = true;
        engine::ListenerId unloadEnd, unloadExit;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } _run;
};

}  // namespace kitchen
