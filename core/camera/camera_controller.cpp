/*
 * Moves the camera rig in two separate ways. TranslateTo animates this component's own transform
 * through timed coroutines, while SetPreset and the per-frame follow in LateUpdate write to
 * rootCameraTransform. Each timed move records its start and goal when called and then
 * interpolates between them, so a goal that moves later is not chased. The follow works the other
 * way: MeasureFollow measures the remaining gap afresh each time, and LateUpdate closes a part of
 * it. SetTargetImmediately uses the same measurement but applies it in full to the controller's
 * own transform.
 */
#include "core/camera/camera_controller.h"

#include <cmath>
#include <utility>

#include "core/motion/path_move.h"
#include "core/motion/timed_move.h"
#include "engine/core/time.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

namespace {

// Degrees between two rotations, 0 when they are practically the same.
float TurnAngle(const Quaternion& a, const Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle, so this limit treats
    // turns under about 0.16 degrees as none. The absolute value is needed because q and -q are
    // the same rotation.
    if (std::fabs(glm::dot(a, b)) > 0.999999f) return 0.0f;
    return math::Angle(a, b);
}

// Drops the height and rescales, so a tilted camera's axis still gives a direction along the
// ground.
Vector3 Flat(const Vector3& v) {
    return CommonUtility::Normalized(Vector3(v.x, 0.0f, v.z));
}

}  // namespace

void CameraController::SetIsCameraEnabled(bool enabled) {
    if (auto* camera = currentCamera.Get()) camera->SetEnabled(enabled);
}

void CameraController::TranslateTo(engine::Transform* toTransform, const CameraTranslateSettings* settings,
                                   bool immediately, std::function<void()> onFinishCallback) {
    StopAllCoroutines();
    // StopAllCoroutines has ended the preset's routine as well; the handle is emptied so that a
    // later SetPreset does not try to stop a routine that is gone.
    state_.presetRoutine = {};
    engine::Transform* self = GetTransform();
    if (!toTransform) {
        // Nowhere to go: the move is over at once.
        if (onFinishCallback) onFinishCallback();
        return;
    }
    const Vector3 goalPosition = toTransform->GetPosition();
    const Quaternion goalRotation = toTransform->GetRotation();
    if (immediately || !settings) {
        self->SetPositionAndRotation(goalPosition, goalRotation);
        if (onFinishCallback) onFinishCallback();
        return;
    }
    const Vector3 startPosition = self->GetPosition();
    const Quaternion startRotation = self->GetRotation();
    // The turn starts first, so that a callback of a position move that ends
    // at once and starts a new move also stops this turn.
    const engine::AnimationCurve angularCurve = settings->angularVelocityCurve;
    // The turn has its own duration and no callback. At 45 degrees per second a 90 degree turn
    // takes 2 seconds; if the position move takes 1 second, the callback comes at 1 second with
    // the turn still running.
    StartCoroutine(TimedMove(SpeedDuration(TurnAngle(startRotation, goalRotation), settings->angularVelocity),
                             [self, startRotation, goalRotation, angularCurve](float f) {
                                 self->SetRotation(math::Lerp(startRotation, goalRotation,
                                                              math::Clamp01(angularCurve.Evaluate(f))));
                             },
                             {}));
    // The curve is copied into the routine, so the caller's settings object need not outlive the
    // move.
    const engine::AnimationCurve curve = settings->velocityCurve;
    StartCoroutine(TimedMove(
        SpeedDuration(math::Distance(startPosition, goalPosition), settings->velocity),
        [self, startPosition, goalPosition, curve](float f) {
            self->SetPosition(math::Lerp(startPosition, goalPosition, math::Clamp01(curve.Evaluate(f))));
        },
        std::move(onFinishCallback)));
}

// Unlike the overload that takes a transform, this uses one routine for the whole pose: the
// rotation shares the time and curve of the position, and the angular velocity and its curve are
// not read.
void CameraController::TranslateTo(const Vector3& finishPosition, const Quaternion& finishRotation,
                                   const CameraTranslateSettings* settings, bool immediately,
                                   std::function<void()> onFinishCallback) {
    StopAllCoroutines();
    state_.presetRoutine = {};
    engine::Transform* self = GetTransform();
    if (immediately || !settings) {
        self->SetPositionAndRotation(finishPosition, finishRotation);
        if (onFinishCallback) onFinishCallback();
        return;
    }
    const Vector3 startPosition = self->GetPosition();
    const Quaternion startRotation = self->GetRotation();
    const engine::AnimationCurve curve = settings->velocityCurve;
    StartCoroutine(TimedMove(
        SpeedDuration(math::Distance(startPosition, finishPosition), settings->velocity),
        [self, startPosition, startRotation, finishPosition, finishRotation, curve](float f) {
            const float c = math::Clamp01(curve.Evaluate(f));
            self->SetPositionAndRotation(math::Lerp(startPosition, finishPosition, c),
                                         math::Lerp(startRotation, finishRotation, c));
        },
        std::move(onFinishCallback)));
}

void CameraController::TranslateTo(const std::vector<engine::Transform*>& transitionTransforms,
                                   const TranslateCameraSettings* settings,
                                   std::function<void()> onFinishCallback) {
    StopAllCoroutines();
    state_.presetRoutine = {};
    engine::Transform* self = GetTransform();
    // Begins as the current rotation and is passed to PathControlPoints, which supplies the last
    // transform's rotation through it.
    Quaternion goalRotation = self->GetRotation();
    const std::vector<Vector3> points =
        PathControlPoints(self->GetPosition(), transitionTransforms, goalRotation);
    // A single point is the rig's own position, meaning that no transform was given to move to.
    if (points.size() == 1) {
        if (onFinishCallback) onFinishCallback();
        return;
    }
    const Quaternion startRotation = self->GetRotation();
    // Without settings the move still goes through TimedMove, with zero duration and a straight
    // curve, so the callback takes the same route as in an animated move.
    const float duration = settings ? settings->duration : 0.0f;
    const engine::AnimationCurve curve =
        settings ? settings->curve : engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    StartCoroutine(TimedMove(
        duration,
        [self, points, startRotation, goalRotation, curve](float t) {
            // Left unclamped for the path, so a curve that overshoots 1 is passed on to PathPoint;
            // only the rotation is held within 0..1.
            const float c = curve.Evaluate(t);
            self->SetPositionAndRotation(PathPoint(points, c),
                                         math::Lerp(startRotation, goalRotation, math::Clamp01(c)));
        },
        std::move(onFinishCallback)));
}

void CameraController::SetPreset(LevelStageType type, bool immediately) {
    const CameraPreset* preset = nullptr;
    // The first preset of the kind wins; later duplicates are never reached.
    for (const CameraPreset& p : presets) {
        if (p.type == type) {
            preset = &p;
            break;
        }
    }
    // Returns before the running preset is stopped, so a request that cannot be met leaves an
    // earlier preset move going.
    if (!preset || !preset->cameraTransform || !rootCameraTransform) return;
    // Needed for an immediate preset too: an earlier routine left running would write its own pose
    // over the new one on its next step.
    if (state_.presetRoutine) StopCoroutine(std::exchange(state_.presetRoutine, {}));
    engine::Transform* root = rootCameraTransform.Get();
    const Vector3 goalPosition = preset->cameraTransform->GetPosition();
    const Quaternion goalRotation = preset->cameraTransform->GetRotation();
    if (immediately) {
        root->SetPositionAndRotation(goalPosition, goalRotation);
        return;
    }
    const Vector3 startPosition = root->GetPosition();
    const Quaternion startRotation = root->GetRotation();
    const engine::AnimationCurve curve = preset->curve;
    // The root is another object; the routine must not outlive it.
    engine::Ref<engine::Transform> rootRef = rootCameraTransform;
    state_.presetRoutine = StartCoroutine(
        TimedMove(SpeedDuration(math::Distance(startPosition, goalPosition), preset->velocity),
                  [rootRef, startPosition, goalPosition, startRotation, goalRotation, curve](float f) {
                      engine::Transform* r = rootRef.Get();
                      if (!r) return;
                      const float c = math::Clamp01(curve.Evaluate(f));
                      r->SetPositionAndRotation(math::Lerp(startPosition, goalPosition, c),
                                                math::Lerp(startRotation, goalRotation, c));
                  },
                  {}));
}

// Null ends the follow, since MeasureFollow then returns false. A real target also has its
// position recorded here, and its height becomes the reference for the vertical follow.
void CameraController::StartFollowingTarget(engine::Transform* targetTransform) {
    state_.followingTarget = targetTransform;
    if (targetTransform) state_.startFollowingTargetPosition = targetTransform->GetPosition();
}

bool CameraController::MeasureFollow(FollowStep& out) const {
    engine::Transform* target = state_.followingTarget.Get();
    engine::Camera* camera = currentCamera.Get();
    if (!target || !camera) return false;
    engine::Transform* view = camera->GetTransform();
    const Vector3 targetPosition = target->GetPosition();
    const Vector3 offsetTarget = targetPosition + targetOffset;
    const Vector3 d = view->GetPosition() - offsetTarget;
    out.right = Flat(view->Right());
    out.forward = Flat(view->Forward());
    out.up = CommonUtility::Normalized(Vector3(0.0f, view->Up().y, 0.0f));
    // The sign is flipped to give the distance still to go: a camera 3 units too far along the
    // right axis gives -3, and adding right * -3 brings it back.
    out.dRight = -math::Dot(d, out.right);
    out.dForward = -math::Dot(d, out.forward);
    // Height is held at the follow start's, not the target's current one.
    out.dUp = -math::Dot(d + targetPosition - state_.startFollowingTargetPosition, out.up);
    return true;
}

void CameraController::LateUpdate() {
    FollowStep step;
    if (!rootCameraTransform || !MeasureFollow(step)) return;
    const float dt = engine::Time::UnscaledDeltaTime();
    // The share of the gap closed this frame. At dt 0.02 a damping of 1 closes 2 % and a damping
    // of 20 closes 40 %; the clamp stops a long frame from overshooting the target.
    const float kRight = math::Clamp01(moveRightDamping * dt);
    const float kForward = math::Clamp01(moveForwardDamping * dt);
    const float kUp = math::Clamp01(moveUpdDamping * dt);
    Vector3 p = rootCameraTransform->GetPosition();
    p += step.right * step.dRight * kRight;
    p += step.forward * step.dForward * kForward;
    p += step.up * step.dUp * kUp;
    // The offset's height doubles as a floor for the rig root, whatever the vertical step asked
    // for.
    if (p.y < targetOffset.y) p.y = targetOffset.y;
    rootCameraTransform->SetPosition(p);
}

void CameraController::SetTargetImmediately(engine::Transform* targetTransform) {
    state_.followingTarget = targetTransform;
    FollowStep step;
    if (!MeasureFollow(step)) return;
    engine::Transform* self = GetTransform();
    const Vector3 own = self->GetPosition();
    const Vector3 shift = step.right * step.dRight + step.forward * step.dForward + step.up * step.dUp;
    // Only the horizontal part of the shift is used; the height is set to targetOffset.y outright,
    // so the up component measured above has no effect here.
    self->SetPosition(Vector3(own.x + shift.x, targetOffset.y, own.z + shift.z));
}

}  // namespace kitchen
