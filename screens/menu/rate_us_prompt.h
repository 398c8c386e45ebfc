#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/button.h"
#include "foundation/ui/screens/i_rate_us_popup.h"

namespace kitchen {

// A rate-us prompt over one tween family: stars to light, then a rate
// button that opens the store page and a close button; either closes it and
// calls the opener back once. The family's popup says how each look plays.
template <class Animation>
class RateUsPrompt : public IRateUsPopup {
public:
    void OpenPopup(std::function<void()> onClose) override;
    // Lights the first count stars one after another; the buttons come in
    // at once if they have not yet.
    void LightStars(int count);

    bool RatingSet() const { return ratingSet; }
    bool IsButtonsShown() const { return isButtonsShown; }
    void OnStarClick(int index);
    void OnRateClick() { Close(true); }
    void OnCloseClick() { Close(false); }

    // Authored.
    engine::Ref<Animation> showAnimation;
    float customPopupDelay = 0.0f;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::Button>> starButtons;
    std::vector<engine::Ref<Animation>> starOnAnimations;
    float starsDelay = 0.0f;
    engine::Ref<Animation> buttonsShowAnimation;
    float buttonsDelay = 4.0f;

protected:
    void Start() override;

    // Every look back at its start, at once.
    virtual void ResetLooks() = 0;
    // The prompt comes in after customPopupDelay.
    virtual void ShowPrompt() = 0;
    virtual void HidePrompt() = 0;
    virtual void ShowButtons() = 0;
    virtual void LightStar(const engine::Ref<Animation>& star, float delay) = 0;

private:
    void Close(bool rate);

    bool ratingSet = false;
    bool isButtonsShown = false;
    std::function<void()> onCloseCallback;
    engine::DisposableSlot showButtonsDisposable;
};

// The store page of this application.
std::string StorePageUrl();

}  // namespace kitchen
