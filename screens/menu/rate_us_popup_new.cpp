/*
 * Plays the rate-us looks on tweens started without a delay, so the waits are engine timers,
 * gathered in one list that the next opening clears.
 */
#include "screens/menu/rate_us_popup_new.h"

#include "engine/reactive/rx.h"

namespace kitchen {

void RateUsPopupNew::ResetLooks() {
    // Cleared first: a show or star timer left from the last opening could otherwise play over the
    // reset looks.
    timers.Clear();
    if (auto* buttons = buttonsShowAnimation.Get()) buttons->SetBeginState();
    for (const auto& star : starOnAnimations)
        if (auto* animation = star.Get()) animation->SetBeginState();
}

void RateUsPopupNew::ShowPrompt() {
    timers.Add(engine::Rx::Timer(customPopupDelay).Subscribe([this] {
        if (auto* show = showAnimation.Get()) show->PlayForwardFromStart();
    }).AddTo(this));
}

void RateUsPopupNew::HidePrompt() {
    if (auto* show = showAnimation.Get()) show->PlayBackwardFromEnd();
}

void RateUsPopupNew::ShowButtons() {
    if (auto* buttons = buttonsShowAnimation.Get()) buttons->PlayForwardFromStart();
}

void RateUsPopupNew::LightStar(const engine::Ref<MTweens::MTweenAnimation>& star, float delay) {
    // The timer keeps its own copy of the reference and tests it on firing, since the star may be
    // gone by then.
    engine::Ref<MTweens::MTweenAnimation> lit = star;
    timers.Add(engine::Rx::Timer(delay).Subscribe([lit] {
        if (lit) lit->PlayForwardFromStart();
    }).AddTo(this));
}

}  // namespace kitchen
