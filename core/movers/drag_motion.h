#pragma once

#include "core/camera/camera_controller.h"
#include "core/movers/drag_mover_settings.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace kitchen {

// The drag state of one mover and the steps its strategies share: the ground
// point under the pointer, the finger's motion as a smoothed, capped
// velocity, and the heading the tool turns to.
struct DragMotion {
    enum class Space { World, Local };

    engine::Vector3 lastPreviousTouchPosition{0.0f};
    bool needUpdateRotation = true;
    engine::Vector3 newVel{0.0f};
    engine::Vector3 inputDelta{0.0f};
    engine::Vector3 startDragPosition{0.0f};
    engine::Vector3 previousTouchPosition{0.0f};
    // Horizontal through the origin unless a strategy says otherwise.
    engine::Plane plane;
    engine::Ref<CameraController> cameraController;
    engine::Quaternion nextRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};
    // Chasing strategies only.
    engine::Vector3 currentHitPosition{0.0f};
    bool isPointerDown = false;

    // The scene's camera controller, whose camera casts the rays.
    void FindCameraController();

    // Where the ray from the camera through the engine's current pointer
    // meets the plane ahead of the camera; false without a camera.
    bool GroundHit(engine::Vector3& hit) const;
    // The camera's world position, or none.
    bool CameraPosition(engine::Vector3& position) const;

    // The press: the ground point becomes the start and the previous touch.
    void Press(const engine::Vector3& screenPosition);
    // The ground point of a drag; a miss stops the tool.
    bool DragHit(const engine::Vector3& screenPosition, engine::Vector3& hit);
    // Relative dragging: the finger's ground motion since the last drag; a
    // miss stops the tool.
    void DragBy(const engine::Vector3& screenPosition);
    // Absolute dragging: the ground point to chase; a miss stops the tool.
    void DragTo(const engine::Vector3& screenPosition);
    void Release();
    // The same for a chasing strategy, which runs only while held.
    void Hold(const engine::Vector3& screenPosition) {
        Press(screenPosition);
        isPointerDown = true;
    }
    void LetGo() {
        isPointerDown = false;
        Release();
    }

    // The velocity the finger's motion over dt asks for.
    engine::Vector3 RelativeTarget(const DragMoverSettings& settings, float dt) const;
    // The velocity that closes the gap between the chased point and where
    // the tool, seen from the camera, meets the plane.
    engine::Vector3 ChaseTarget(const engine::Transform& tool, float dt);

    // Eases the velocity toward the target, caps it, moves the tool in the
    // given space, keeps it in its area, turns it toward the heading when
    // asked, and stops it when the finger has not moved since the last step.
    void Advance(engine::Transform& tool, const DragMoverSettings& settings, const engine::Vector3& target,
                 float dt, Space space, bool rotate);

    // The heading: the camera's screen-up on the table turned by degrees
    // about the world up axis.
    void TurnBy(float degrees);
};

}  // namespace kitchen
