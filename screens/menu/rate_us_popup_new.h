#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/button.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/screens/i_rate_us_popup.h"

namespace kitchen {

// The rate-us prompt the screen manager opens: stars to light, then a rate
// button that opens the store page and a close button; either closes it and
// calls the opener back once.
class RateUsPopupNew : public IRateUsPopup {
public:
    void OpenPopup(std::function<void()> onClose) override;
    // Lights the first count stars one after another; the buttons come in
    // at once if they have not yet.
    void LightStars(int count);

    bool RatingSet() const { return ratingSet; }
    bool IsButtonsShown() const { return isButtonsShown; }
    void OnStarClick(int index);
    void OnRateClick();
    void OnCloseClick();

    // Authored.
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    float customPopupDelay = 0.0f;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::Button>> starButtons;
    std::vector<engine::Ref<MTweens::MTweenAnimation>> starOnAnimations;
    float starsDelay = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> buttonsShowAnimation;
    float buttonsDelay = 4.0f;

protected:
    void Start() override;

private:
    void Close(bool rate);

    bool ratingSet = false;
    bool isButtonsShown = false;
    std::function<void()> onCloseCallback;
    engine::DisposableSlot showButtonsDisposable;
    engine::CompositeDisposable timers;
};

// The store page of this application.
std::string StorePageUrl();

}  // namespace kitchen
