/*
 * Animates a camera's field of view between two values; ChangeFOVTo sets up and starts the run.
 */
#include "foundation/tweens/mb_tween_fov.h"

#include "engine/util/math.h"

namespace kitchen::Quenth {

void MBTweenFOV::Awake() {
    MBTweenBase::Awake();
    if (!target) target = GetComponent<engine::Camera>();
}

void MBTweenFOV::UpdateTweenWithFactor(float factor) {
    // Lerp holds the factor to 0..1, so an overshooting easing cannot push the view past endFOV.
    if (engine::Camera* c = target.Get()) c->fieldOfView = engine::math::Lerp(startFOV, endFOV, factor);
}

MBTweenFOV* MBTweenFOV::ChangeFOVTo(engine::Camera* camera, float fov, float duration) {
    if (!camera) return nullptr;
    const float current = camera->fieldOfView;
    auto* tween = GetOrAdd<MBTweenFOV>(camera->GetGameObject());
    tween->startFOV = current;
    tween->endFOV = fov;
    tween->target = camera;
    tween->duration = duration;
    // Passing zero skips the tween's stored delay without changing it.
    tween->SetEndState(0.0f, duration);
    return tween;
}

}  // namespace kitchen::Quenth
