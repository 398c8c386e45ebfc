/*
 * Moves transforms in local space, in world space or between two other transforms. The MoveTo
 * functions read the current position, get or add a tween on the object and leave the setup and
 * start to RunPositionTween. Move does its own setup and leaves the state events as they are.
 */
#include "foundation/tweens/mb_tween_position.h"

namespace kitchen::Quenth {

void MBTweenPosition::Awake() {
    MBTweenBase::Awake();
    // The target is filled in after the base wakes, so anything the base applies while waking does
    // not move an object whose target was unset.
    if (!target) target = GetTransform();
}

void MBTweenPosition::UpdateTweenWithFactor(float factor) {
    // Unclamped blending lets easing overshoot: from 0 to 10, a factor of 1.1 gives 11.
    if (engine::Transform* t = target.Get())
        t->SetLocalPosition(engine::math::LerpUnclamped(startPosition, endPosition, factor));
}

void MBTweenPosition::MoveTo(engine::Transform* transform, const engine::Vector3& position, float duration) {
    if (!transform) return;
    const engine::Vector3 current = transform->GetLocalPosition();
    RunPositionTween(GetOrAdd<MBTweenPosition>(transform->GetGameObject()), transform, current, position, duration);
}

void MBTweenPositionGlobal::Awake() {
    MBTweenBase::Awake();
    if (!target) target = GetTransform();
}

void MBTweenPositionGlobal::UpdateTweenWithFactor(float factor) {
    engine::Transform* t = target.Get();
    if (!t) return;
    t->SetPosition(engine::math::LerpUnclamped(startPosition, endPosition, factor));
    // Listeners get the position read back from the transform, after it has been written.
    OnUpdateValue(t->GetPosition());
}

void MBTweenPositionGlobal::MoveTo(engine::Transform* transform, const engine::Vector3& position, float duration) {
    if (!transform) return;
    const engine::Vector3 current = transform->GetPosition();
    RunPositionTween(GetOrAdd<MBTweenPositionGlobal>(transform->GetGameObject()), transform, current, position,
                     duration);
}

void MBTweenPositionTransform::UpdateTweenWithFactor(float factor) {
    engine::Transform* t = target.Get();
    // There is no fallback to the tween's own transform here; if one of the three is gone, the
    // position stays put.
    if (!t || !startTransform || !finishTransform) return;
    t->SetPosition(engine::math::Lerp(startTransform->GetPosition(), finishTransform->GetPosition(), factor));
}

void MBTweenPositionTransform::Move(engine::GameObject* object, engine::Transform* from, engine::Transform* to,
                                    float duration) {
    if (!object) return;
    auto* tween = GetOrAdd<MBTweenPositionTransform>(object);
    tween->startTransform = from;
    tween->finishTransform = to;
    tween->target = object->GetTransform();
    tween->duration = duration;
    tween->SetEndState(tween->delay, duration);
}

}  // namespace kitchen::Quenth
