#pragma once

#include <functional>

#include "economy/popups/wardrobe_popup_cell.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// The wardrobe's purchase block: one button for the price of the selected
// closed skin (coins, gems or a rewarded ad) that buys it through the shop
// manager, one purchase at a time.
class WardrobePopupPurchaseButton : public engine::Component {
public:
    // Raised with the cell whose item was bought.
    engine::Action<WardrobePopupCell*> OnPurchase;

    void ProcessCell(WardrobePopupCell* cell);
    void TryPurchase();
    void Hide(bool immediately);

    WardrobePopupCell* Cell() const { return _cell.Get(); }
    UIAnimatedButtonWrapper* CurrentButton() const { return _currentButton.Get(); }
    // A rewarded purchase waits for its ad: no other purchase starts.
    bool IsPurchasePending() const { return _purchasePending; }

    engine::Ref<UIAnimatedButtonWrapper> coinsButton;
    engine::Ref<UIAnimatedButtonWrapper> gemsButton;
    engine::Ref<UIAnimatedButtonWrapper> rewardedVideoButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SwitchCurrentButton(UIAnimatedButtonWrapper* button);
    void ShowCurrentButton();
    void HideCurrentButton(bool immediately, std::function<void()> callback);
    void OnCurrencyClick();
    void OnRewardedVideoClick();
    void Purchase(WardrobePopupCell* cell);

    engine::Ref<WardrobePopupCell> _cell;
    engine::Ref<UIAnimatedButtonWrapper> _currentButton;
    bool _purchasePending = false;
};

}  // namespace kitchen
