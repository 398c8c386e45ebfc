/*
 * Scales a transform or a UI rectangle by blending two scales without clamping. Both ScaleTo forms
 * read the current scale, let Prepare fill in the tween and then start it toward the end.
 */
#include "foundation/tweens/mb_tween_scale.h"

namespace kitchen::Quenth {

void MBTweenScale::Awake() {
    MBTweenBase::Awake();
    if (!target && !uiTarget) {
        // A rectangle is also a Transform, so the cast tells which of the two fields to fill.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(GetTransform()))
            uiTarget = rt;
        else
            target = GetTransform();
    }
}

engine::Vector3 MBTweenScale::Scale() const {
    if (target) return target->GetLocalScale();
    if (uiTarget) return uiTarget->GetLocalScale();
    return engine::Vector3(0.0f);
}

void MBTweenScale::SetScale(const engine::Vector3& scale) {
    // target wins over uiTarget, so after ScaleTo a uiTarget filled in on waking is ignored.
    if (target)
        target->SetLocalScale(scale);
    else if (uiTarget)
        uiTarget->SetLocalScale(scale);
}

void MBTweenScale::UpdateTweenWithFactor(float factor) {
    SetScale(engine::math::LerpUnclamped(startScale, endScale, factor));
}

namespace {
MBTweenScale* Prepare(MBTweenScale* tween, engine::Transform* transform, const engine::Vector3& current,
                      const engine::Vector3& scale, float duration) {
    // Emptying these events keeps listeners of an earlier run on a reused tween from being called
    // by this one; OnCompleteAction is left alone.
    tween->OnBeginStateSet = engine::Event<>();
    tween->OnEndStateSet = engine::Event<>();
    tween->startScale = current;
    tween->endScale = scale;
    tween->target = transform;
    tween->duration = duration;
    return tween;
}
}  // namespace

MBTweenScale* MBTweenScale::ScaleTo(engine::Transform* transform, const engine::Vector3& scale, float duration) {
    if (!transform) return nullptr;
    const engine::Vector3 current = transform->GetLocalScale();
    auto* tween = Prepare(GetOrAdd<MBTweenScale>(transform->GetGameObject()), transform, current, scale, duration);
    tween->SetEndState(0.0f, duration);
    return tween;
}

MBTweenScale* MBTweenScale::ScaleTo(engine::Transform* transform, const engine::Vector3& scale, float duration,
                                    float delay) {
    if (!transform) return nullptr;
    const engine::Vector3 current = transform->GetLocalScale();
    auto* tween = Prepare(GetOrAdd<MBTweenScale>(transform->GetGameObject()), transform, current, scale, duration);
    // Stored so that a later SetEndState or SetBeginState without arguments waits just as long.
    tween->delay = delay;
    tween->SetEndState(delay, duration);
    return tween;
}

}  // namespace kitchen::Quenth
