/*
 * Plays the rate-us looks by sending tweens to their begin or end state, with each delay handed to
 * the tween itself, so no timers are kept here. A look without an animation is skipped.
 */
#include "screens/menu/rate_us_popup.h"

namespace kitchen {

void RateUsPopup::ResetLooks() {
    // Immediate, so a reopened prompt does not start with the last opening's lit stars.
    if (auto* buttons = buttonsShowAnimation.Get()) buttons->SetBeginStateImmediately();
    for (const auto& star : starOnAnimations)
        if (auto* animation = star.Get()) animation->SetBeginStateImmediately();
}

void RateUsPopup::ShowPrompt() {
    if (auto* show = showAnimation.Get()) show->SetEndState(customPopupDelay);
}

void RateUsPopup::HidePrompt() {
    if (auto* show = showAnimation.Get()) show->SetBeginState(0.0f);
}

void RateUsPopup::ShowButtons() {
    if (auto* buttons = buttonsShowAnimation.Get()) buttons->SetEndState(0.0f);
}

void RateUsPopup::LightStar(const engine::Ref<Quenth::MBTweenAnimation>& star, float delay) {
    if (auto* animation = star.Get()) animation->SetEndState(delay);
}

}  // namespace kitchen
