#include "screens/menu/rate_us_popup.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/reactive/rx.h"
#include "screens/menu/rate_us_popup_new.h"

namespace kitchen {

void RateUsPopup::Start() {
    if (engine::Button* button = rateButton.Get()) button->onClick.AddListener([this] { OnRateClick(); }, this);
    if (engine::Button* button = closeButton.Get()) button->onClick.AddListener([this] { OnCloseClick(); }, this);
    for (size_t i = 0; i < starButtons.size(); ++i)
        if (engine::Button* star = starButtons[i].Get())
            star->onClick.AddListener([this, i] { OnStarClick(static_cast<int>(i)); }, this);
}

void RateUsPopup::OpenPopup(std::function<void()> onClose) {
    onCloseCallback = std::move(onClose);
    ratingSet = false;
    if (auto* buttons = buttonsShowAnimation.Get()) buttons->SetBeginStateImmediately();
    for (const auto& star : starOnAnimations)
        if (auto* animation = star.Get()) animation->SetBeginStateImmediately();
    isButtonsShown = false;
    showButtonsDisposable.Set(engine::Rx::Timer(buttonsDelay + customPopupDelay).Subscribe([this] {
        isButtonsShown = true;
        if (auto* buttons = buttonsShowAnimation.Get()) buttons->SetEndState(0.0f);
    }).AddTo(this));
    if (auto* show = showAnimation.Get()) show->SetEndState(customPopupDelay);
}

void RateUsPopup::OnStarClick(int index) {
    if (ratingSet) return;
    ratingSet = true;
    LightStars(index + 1);
}

void RateUsPopup::LightStars(int count) {
    for (int k = 0; k < count && k < static_cast<int>(starOnAnimations.size()); ++k)
        if (auto* star = starOnAnimations[static_cast<size_t>(k)].Get())
            star->SetEndState(starsDelay * static_cast<float>(k));
    if (isButtonsShown) return;
    showButtonsDisposable.Dispose();
    isButtonsShown = true;
    if (auto* buttons = buttonsShowAnimation.Get()) buttons->SetEndState(0.0f);
}

void RateUsPopup::OnRateClick() { Close(true); }
void RateUsPopup::OnCloseClick() { Close(false); }

void RateUsPopup::Close(bool rate) {
    if (rate) engine::Application::OpenURL(StorePageUrl());
    if (auto* show = showAnimation.Get()) show->SetBeginState(0.0f);
    std::function<void()> callback = std::move(onCloseCallback);
    onCloseCallback = nullptr;
    if (callback) callback();
}

}  // namespace kitchen
