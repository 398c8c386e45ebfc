/*
 * Turns a transform's local rotation, either through quaternions or through the Euler angles
 * themselves. Both RotateTo functions go through StartRotation, which reads the current angles,
 * reuses or adds the tween, fills it in and starts it without a delay.
 */
#include "foundation/tweens/mb_tween_rotation.h"

#include "foundation/tweens/tween_math.h"

namespace kitchen::Quenth {
namespace {
// Sets up a rotation tween on the transform's object and runs it at once.
// The start is read before a new component wakes, since its wake applies
// its (empty) begin rotation.
template <class T>
T* StartRotation(engine::Transform* transform, const engine::Vector3& eulerAngles, float duration) {
    if (!transform) return nullptr;
    const engine::Vector3 current = engine::math::EulerAngles(transform->GetLocalRotation());
    engine::GameObject* go = transform->GetGameObject();
    T* tween = go->GetComponent<T>();
    if (!tween) tween = go->AddComponent<T>();
    // These fields replace whatever an earlier run left, so a repeated call turns on from the
    // current rotation instead of the old start.
    tween->startRotation = current;
    tween->endRotation = eulerAngles;
    tween->target = transform;
    tween->duration = duration;
    tween->SetEndState(0.0f, duration);
    return tween;
}
}  // namespace

void MBTweenRotation::Awake() {
    // The target must be set before the base wakes, because waking applies the begin rotation to
    // it.
    if (!target) target = GetTransform();
    MBTweenBase::Awake();
}

void MBTweenRotation::UpdateTweenWithFactor(float factor) {
    if (engine::Transform* t = target.Get())
        t->SetLocalRotation(
            engine::math::Slerp(engine::math::Euler(startRotation), engine::math::Euler(endRotation), factor));
}

MBTweenRotation* MBTweenRotation::RotateTo(engine::Transform* transform, const engine::Vector3& eulerAngles,
                                           float duration) {
    return StartRotation<MBTweenRotation>(transform, eulerAngles, duration);
}

void MBTweenRotationEulers::Awake() {
    if (!target) target = GetTransform();
    MBTweenBase::Awake();
}

// The angles are blended first and made into a rotation last, so a turn of more than 180 degrees
// keeps its direction.
void MBTweenRotationEulers::UpdateTweenWithFactor(float factor) {
    if (engine::Transform* t = target.Get())
        t->SetLocalRotation(engine::math::Euler(tween_math::SlerpVectors(startRotation, endRotation, factor)));
}

MBTweenRotationEulers* MBTweenRotationEulers::RotateTo(engine::Transform* transform,
                                                       const engine::Vector3& eulerAngles, float duration) {
    return StartRotation<MBTweenRotationEulers>(transform, eulerAngles, duration);
}

}  // namespace kitchen::Quenth
