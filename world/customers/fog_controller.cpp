/*
 * Switches the engine's global fog between configured looks, either at once or through a sequence
 * that tweens density and colour together. Both paths write through the same static setters, and
 * the one stored tween is the handle for stopping a fade or asking whether it still runs.
 */
#include "world/customers/fog_controller.h"

#include <algorithm>

#include "engine/render/render_settings.h"
#include "engine/tween/tweens.h"

namespace kitchen {

float FogController::FogDensity() { return engine::RenderSettings::fogDensity; }

void FogController::SetFogDensity(float density) { engine::RenderSettings::fogDensity = density; }

engine::Color FogController::FogColor() { return engine::RenderSettings::fogColor; }

void FogController::SetFogColor(const engine::Color& color) { engine::RenderSettings::fogColor = color; }

void FogController::SetState(State state, bool immediately) {
    const auto it = std::find_if(stateInfos.begin(), stateInfos.end(),
                                 [state](const StateInfo& info) { return info.state == state; });
    if (it == stateInfos.end()) return;
    const StateInfo& info = *it;
    // The old fade has to stop before either path below, or it would go on writing the same
    // density and colour over the new look.
    currentTween.tween.Kill();
    currentTween.tween = engine::Tween();
    if (immediately) {
        SetFogDensity(info.fogDensity);
        SetFogColor(info.fogColor);
        return;
    }
    const AnimationInfo& animation = info.animationInfo;
    engine::Tween density = engine::Tweens::To([] { return FogDensity(); }, [](float d) { SetFogDensity(d); },
                                               info.fogDensity, animation.duration);
    engine::Tween color = engine::Tweens::To([] { return FogColor(); }, [](const engine::Color& c) { SetFogColor(c); },
                                             info.fogColor, animation.duration);
    // Both tweens get the same delay and curve, and were built with the same duration, so joined
    // in the sequence they start and finish together.
    for (engine::Tween* tween : {&density, &color}) tween->SetDelay(animation.delay).SetEase(animation.curve);
    engine::Sequence fade = engine::Tweens::Sequence();
    fade.Append(density).Join(color).SetTarget(this);
    currentTween.tween = fade;
}

bool FogController::IsFading() const { return currentTween.tween.IsActive(); }

// The fog belongs to the engine, not to this component, so a fade left running would keep changing
// it after the component is gone.
void FogController::OnDestroy() { currentTween.tween.Kill(); }

}  // namespace kitchen
