/*
 * Ties a shop button to the shop manager: a click hands the item and price to Buy, and the shown
 * state object follows CanPurchase. Awake sets the label, subscribes to two static events and runs
 * CheckState once, so the state is set before either event fires; OnDestroy ends both
 * subscriptions.
 */
#include "economy/shop/shop_item_button.h"

#include "core/settings/game_settings.h"
#include "economy/shop/shop_manager.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void ShopItemButton::Awake() {
    UIAnimatedButtonWrapper::Awake();
    if (engine::Text* text = Label()) {
        std::string shown = labelTextFormat;
        const auto at = shown.find("{0}");
        // The three characters of the placeholder give way to the number: "+{0}" with a reward of
        // 50 shows "+50". A format without it is shown unchanged.
        if (at != std::string::npos) shown.replace(at, 3, std::to_string(GameSettings::Instance()->collectXReward));
        text->SetText(shown);
    }
    if (button)
        button->onClick.AddListener([this] { ShopManager::Instance()->Buy(coinsShopItem.Get(), costValue.Get()); },
                                    this);
    openedListener = ContentItemBase::OnOpened.Add([this](ContentItemBase*) { CheckState(); }, this);
    abilityListener = CostValue::OnPurchaseAbilityChange.Add(
        [this](CostValue* cost, bool) {
            if (cost == costValue.Get()) CheckState();
        },
        this);
    CheckState();
}

void ShopItemButton::OnDestroy() {
    ContentItemBase::OnOpened.Remove(openedListener);
    CostValue::OnPurchaseAbilityChange.Remove(abilityListener);
    UIAnimatedButtonWrapper::OnDestroy();
}

void ShopItemButton::CheckState() {
    const bool canBuy = ShopManager::Instance()->CanPurchase(costValue.Get(), coinsShopItem.Get());
    SetState(canBuy ? ButtonState::Open : ButtonState::Close);
}

void ShopItemButton::SetState(ButtonState state) {
    // All objects are hidden before one is shown, so an object listed for both states still ends
    // up visible.
    for (const auto& entry : buttonStates)
        if (entry.stateObject) CommonUtility::SetObjectActive(entry.stateObject.Get(), false);
    for (const auto& entry : buttonStates)
        if (entry.state == state) {
            if (entry.stateObject) CommonUtility::SetObjectActive(entry.stateObject.Get(), true);
            return;
        }
}

}  // namespace kitchen
