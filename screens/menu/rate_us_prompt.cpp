/*
 * Runs the rate-us prompt for both tween families. Opening resets the state and arms a timer for
 * the buttons; the first star click lights the stars and brings the buttons in early if they are
 * still waiting; the rate and close buttons both end in Close. How each look plays is left to the
 * virtual methods.
 */
#include "screens/menu/rate_us_prompt.h"

#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/reactive/rx.h"
#include "foundation/tweens/mb_tween_animation.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

std::string StorePageUrl() {
    return "market://details?id=" + engine::Application::Identifier();
}

template <class Animation>
void RateUsPrompt<Animation>::Start() {
    if (engine::Button* button = rateButton.Get())
        button->onClick.AddListener([this] { OnRateClick(); }, this);
    if (engine::Button* button = closeButton.Get())
        button->onClick.AddListener([this] { OnCloseClick(); }, this);
    for (size_t i = 0; i < starButtons.size(); ++i)
        if (engine::Button* star = starButtons[i].Get())
            star->onClick.AddListener([this, i] { OnStarClick(static_cast<int>(i)); }, this);
}

template <class Animation>
void RateUsPrompt<Animation>::OpenPopup(std::function<void()> onClose) {
    onCloseCallback = std::move(onClose);
    ratingSet = false;
    ResetLooks();
    isButtonsShown = false;
    // Counted from the opening, so the prompt's own delay is added: with buttonsDelay 4 and
    // customPopupDelay 1 the buttons come after 5, which is 4 after the prompt starts to show.
    showButtonsDisposable.Set(engine::Rx::Timer(buttonsDelay + customPopupDelay)
                                  .Subscribe([this] {
                                      isButtonsShown = true;
                                      ShowButtons();
                                  })
                                  .AddTo(this));
    ShowPrompt();
}

template <class Animation>
void RateUsPrompt<Animation>::OnStarClick(int index) {
    if (ratingSet) return;
    ratingSet = true;
    // Stars are indexed from 0, so a click on index 2 lights three.
    LightStars(index + 1);
}

template <class Animation>
void RateUsPrompt<Animation>::LightStars(int count) {
    // With starsDelay 0.2, three stars light after 0, 0.2 and 0.4; a count above the number of
    // authored stars is cut to it.
    for (int k = 0; k < count && k < static_cast<int>(starOnAnimations.size()); ++k)
        LightStar(starOnAnimations[static_cast<size_t>(k)], starsDelay * static_cast<float>(k));
    if (isButtonsShown) return;
    // Drops the waiting timer, or it would play the buttons' entrance a second time.
    showButtonsDisposable.Dispose();
    isButtonsShown = true;
    ShowButtons();
}

template <class Animation>
void RateUsPrompt<Animation>::Close(bool rate) {
    if (rate) engine::Application::OpenURL(StorePageUrl());
    HidePrompt();
    // Cleared before the call: a second click cannot call the opener again.
    std::function<void()> callback = std::move(onCloseCallback);
    onCloseCallback = nullptr;
    if (callback) callback();
}

// The template bodies are visible only here, so each tween family a popup uses must be
// instantiated here.
template class RateUsPrompt<Quenth::MBTweenAnimation>;
template class RateUsPrompt<MTweens::MTweenAnimation>;

}  // namespace kitchen
