/*
 * Turns pointer events into tool movement in two stages. Press, DragBy and DragTo only record
 * ground points and the finger's delta; a strategy's later step turns these into a target velocity
 * with RelativeTarget or ChaseTarget and hands it to Advance, which moves the tool. The stages
 * share previousTouchPosition, which Advance compares with its own last copy to tell whether the
 * finger is still moving.
 */
#include "core/movers/drag_motion.h"

#include "core/camera/camera_controller.h"
#include "engine/core/find_objects.h"
#include "engine/input/input.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

using engine::Vector3;
namespace math = engine::math;

namespace {
const Vector3 kUp(0.0f, 1.0f, 0.0f);
}

void DragMotion::FindCameraController() {
    cameraController = engine::FindObjectOfType<CameraController>();
}

bool DragMotion::GroundHit(Vector3& hit) const {
    engine::Camera* camera = cameraController ? cameraController->CurrentCamera() : nullptr;
    if (!camera) return false;
    const engine::Ray ray = camera->PointerRay();
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    hit = ray.GetPoint(enter);
    return true;
}

bool DragMotion::CameraPosition(Vector3& position) const {
    engine::Camera* camera = cameraController ? cameraController->CurrentCamera() : nullptr;
    if (!camera) return false;
    position = camera->GetTransform()->GetPosition();
    return true;
}

void DragMotion::Press(const Vector3& screenPosition) {
    startPosition = screenPosition;
    Vector3 hit;
    if (!GroundHit(hit)) return;
    startDragPosition = hit;
    previousTouchPosition = hit;
}

bool DragMotion::DragHit(const Vector3& screenPosition, Vector3& hit) {
    endPosition = screenPosition;
    if (GroundHit(hit)) return true;
    // previousTouchPosition is kept on a miss, so the next hit yields a delta spanning the whole
    // gap.
    inputDelta = Vector3(0.0f);
    newVel = Vector3(0.0f);
    return false;
}

void DragMotion::DragBy(const Vector3& screenPosition) {
    Vector3 hit;
    if (!DragHit(screenPosition, hit)) return;
    inputDelta = hit - previousTouchPosition;
    previousTouchPosition = hit;
}

void DragMotion::DragTo(const Vector3& screenPosition) {
    Vector3 hit;
    if (DragHit(screenPosition, hit)) currentHitPosition = hit;
}

void DragMotion::Release() {
    // The stored heading survives a release, so a mover that keeps stepping goes on turning toward
    // it.
    newVel = Vector3(0.0f);
    inputDelta = Vector3(0.0f);
}

Vector3 DragMotion::RelativeTarget(const DragMoverSettings& settings, float dt) const {
    // dt must be above 0, which the callers check. A delta of 0.1 over 0.02 s with a multiplier of
    // 1 asks for 5 units per second.
    return Vector3(inputDelta.x / dt * settings.xInputMultiplier, 0.0f,
                   inputDelta.z / dt * settings.zInputMultiplier);
}

Vector3 DragMotion::ChaseTarget(const engine::Transform& tool, float dt) {
    Vector3 eye;
    // Without a camera the tool's own position stands in for its projection on the plane.
    Vector3 p = tool.GetPosition();
    if (CameraPosition(eye)) plane.IntersectLine(eye, tool.GetPosition(), p);
    // Lets Advance see the finger's motion, since DragTo writes only currentHitPosition.
    previousTouchPosition = currentHitPosition;
    inputDelta = currentHitPosition - p;
    return inputDelta / dt;
}

void DragMotion::Advance(engine::Transform& tool, const DragMoverSettings& settings, const Vector3& target,
                         float dt, Space space, bool rotate) {
    // Clamped so that a long frame lands on the target velocity instead of overshooting it. With
    // damping 5 and dt 0.02, k is 0.1: a tenth of the difference is closed per step.
    const float k = math::Clamp01(settings.velocityDamping * dt);
    newVel.x += (target.x - newVel.x) * k;
    newVel.z += (target.z - newVel.z) * k;
    newVel.y = 0.0f;
    newVel = math::ClampMagnitude(newVel, settings.maxVelocity);

    if (space == Space::World)
        tool.SetPosition(tool.GetPosition() + newVel * dt);
    else
        tool.SetLocalPosition(tool.GetLocalPosition() + newVel * dt);
    // The area is defined in the parent's space, so the clamp works on the local position even
    // after a world-space move.
    tool.SetLocalPosition(settings.restrictiveArea.ClampPosition(tool.GetLocalPosition()));

    if (rotate) {
        const float t = settings.rotationDamping * dt;
        if (space == Space::World)
            tool.SetRotation(math::Lerp(tool.GetRotation(), nextRotation, t));
        else
            tool.SetLocalRotation(math::Lerp(tool.GetLocalRotation(), nextRotation, t));
    }

    // DragBy runs only on drag events, so without this reset its last delta would keep pushing the
    // tool under a resting finger. That delta still drives one further step before it is cleared.
    // A chase recomputes its delta each step, so it keeps closing the gap, but from zero velocity
    // each time: with k = 0.1, and below the speed cap, by a tenth of the gap per step.
    if (math::SqrMagnitude(lastPreviousTouchPosition - previousTouchPosition) < 1e-10f) {
        inputDelta = Vector3(0.0f);
        newVel = Vector3(0.0f);
    } else {
        lastPreviousTouchPosition = previousTouchPosition;
    }
}

void DragMotion::TurnBy(float degrees) {
    engine::Camera* camera = cameraController ? cameraController->CurrentCamera() : nullptr;
    const Vector3 up = camera ? camera->GetTransform()->Up() : Vector3(0.0f);
    Vector3 heading = CommonUtility::Normalized(Vector3(up.x, 0.0f, up.z));
    heading = CommonUtility::Normalized(math::Rotate(math::AngleAxis(degrees, kUp), heading));
    // Only stores the heading; Advance eases the tool toward it.
    nextRotation = math::LookRotation(heading, kUp);
}

}  // namespace kitchen
