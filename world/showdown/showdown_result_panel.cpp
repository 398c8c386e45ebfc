/*
 * Fills one cook's result card, plays its show tween forward or backward, and darkens it through a
 * float on its material. Each reference is checked before use, so a card with an unassigned part
 * skips that step and carries on.
 */
#include "world/showdown/showdown_result_panel.h"

#include "engine/render/shader.h"
#include "engine/tween/tweens.h"

namespace kitchen {

int ShowdownResultPanel::BlackoutFactorId() {
    // Looked up on the first call and then kept for every panel.
    static const int id = engine::Shader::PropertyToID(kBlackoutFactorName);
    return id;
}

void ShowdownResultPanel::Awake() { DisableBlackout(); }

void ShowdownResultPanel::OnDestroy() {
    // The tween goes first: left running, it could write the factor again after the reset to 0.
    if (engine::Material* material = blackoutMaterial.Get()) engine::Tweens::Kill(material);
    DisableBlackout();
}

void ShowdownResultPanel::SetCookName(const std::string& name) {
    if (engine::Text* label = cookNameLabel.Get()) label->SetText(name);
}

void ShowdownResultPanel::SetCookIcon(engine::Sprite* icon) {
    if (engine::Image* image = cookIconImage.Get()) image->SetSprite(icon);
}

void ShowdownResultPanel::Initialize(int rating) {
    if (engine::Text* label = ratingLabel.Get()) label->SetText(std::to_string(rating));
}

void ShowdownResultPanel::Show() {
    if (MTweens::MTweenAnimation* a = showAnimation.Get()) a->PlayForward();
}

void ShowdownResultPanel::Hide() {
    if (MTweens::MTweenAnimation* a = showAnimation.Get()) a->PlayBackward();
}

void ShowdownResultPanel::PlayLoseAnimation() {
    engine::Material* material = blackoutMaterial.Get();
    if (!material) return;
    // Ends a blackout still in progress, so that two tweens never write the same factor.
    engine::Tweens::Kill(material);
    engine::Tweens::MaterialFloat(material, BlackoutFactorId(), blackoutFactor, blackoutDuration).SetEase(blackoutCurve);
}

void ShowdownResultPanel::DisableBlackout() {
    if (engine::Material* material = blackoutMaterial.Get()) material->SetFloat(BlackoutFactorId(), 0.0f);
}

}  // namespace kitchen
