#include "screens/menu/rate_us_popup_new.h"

#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/reactive/rx.h"

namespace kitchen {

std::string StorePageUrl() { return "market://details?id=" + engine::Application::Identifier(); }

void RateUsPopupNew::Start() {
    if (engine::Button* button = rateButton.Get()) button->onClick.AddListener([this] { OnRateClick(); }, this);
    if (engine::Button* button = closeButton.Get()) button->onClick.AddListener([this] { OnCloseClick(); }, this);
    for (size_t i = 0; i < starButtons.size(); ++i)
        if (engine::Button* star = starButtons[i].Get())
            star->onClick.AddListener([this, i] { OnStarClick(static_cast<int>(i)); }, this);
}

void RateUsPopupNew::OpenPopup(std::function<void()> onClose) {
    onCloseCallback = std::move(onClose);
    ratingSet = false;
    timers.Clear();
    if (auto* buttons = buttonsShowAnimation.Get()) buttons->SetBeginState();
    for (const auto& star : starOnAnimations)
        if (auto* animation = star.Get()) animation->SetBeginState();
    isButtonsShown = false;
    showButtonsDisposable.Set(engine::Rx::Timer(buttonsDelay + customPopupDelay).Subscribe([this] {
        isButtonsShown = true;
        if (auto* buttons = buttonsShowAnimation.Get()) buttons->PlayForwardFromStart();
    }).AddTo(this));
    timers.Add(engine::Rx::Timer(customPopupDelay).Subscribe([this] {
        if (auto* show = showAnimation.Get()) show->PlayForwardFromStart();
    }).AddTo(this));
}

void RateUsPopupNew::OnStarClick(int index) {
    if (ratingSet) return;
    ratingSet = true;
    LightStars(index + 1);
}

void RateUsPopupNew::LightStars(int count) {
    for (int k = 0; k < count && k < static_cast<int>(starOnAnimations.size()); ++k) {
        engine::Ref<MTweens::MTweenAnimation> star = starOnAnimations[static_cast<size_t>(k)];
        timers.Add(engine::Rx::Timer(starsDelay * static_cast<float>(k)).Subscribe([star] {
            if (star) star->PlayForwardFromStart();
        }).AddTo(this));
    }
    if (isButtonsShown) return;
    showButtonsDisposable.Dispose();
    isButtonsShown = true;
    if (auto* buttons = buttonsShowAnimation.Get()) buttons->PlayForwardFromStart();
}

void RateUsPopupNew::OnRateClick() { Close(true); }
void RateUsPopupNew::OnCloseClick() { Close(false); }

void RateUsPopupNew::Close(bool rate) {
    if (rate) engine::Application::OpenURL(StorePageUrl());
    if (auto* show = showAnimation.Get()) show->PlayBackwardFromEnd();
    // Cleared before the call: a second click cannot call the opener again.
    std::function<void()> callback = std::move(onCloseCallback);
    onCloseCallback = nullptr;
    if (callback) callback();
}

}  // namespace kitchen
