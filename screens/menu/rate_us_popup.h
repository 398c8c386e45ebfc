#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/button.h"
#include "foundation/tweens/mb_tween_animation.h"
#include "foundation/ui/screens/i_rate_us_popup.h"

namespace kitchen {

// The older rate-us prompt on the older tween family; the screen manager
// opens the newer one, and nothing opens this.
class RateUsPopup : public IRateUsPopup {
public:
    void OpenPopup(std::function<void()> onClose) override;
    void LightStars(int count);
    void OnStarClick(int index);
    void OnRateClick();
    void OnCloseClick();

    // Authored.
    engine::Ref<Quenth::MBTweenAnimation> showAnimation;
    float customPopupDelay = 0.0f;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::Button>> starButtons;
    std::vector<engine::Ref<Quenth::MBTweenAnimation>> starOnAnimations;
    float starsDelay = 0.0f;
    engine::Ref<Quenth::MBTweenAnimation> buttonsShowAnimation;
    float buttonsDelay = 4.0f;

protected:
    void Start() override;

private:
    void Close(bool rate);

    bool ratingSet = false;
    bool isButtonsShown = false;
    std::function<void()> onCloseCallback;
    engine::DisposableSlot showButtonsDisposable;
};

}  // namespace kitchen
