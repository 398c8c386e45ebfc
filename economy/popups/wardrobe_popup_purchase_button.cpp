/*
 * Shows the one buy button that matches the selected cell's price and carries the purchase
 * through. ProcessCell picks the button from the dynamic type of the cost, and a tap or
 * TryPurchase then ends in Purchase, which calls the shop manager and finishes in its callback.
 * The selected cell, the current button and the pending flag are the shared state. Callbacks hold
 * engine references and test them before use, since the block or the cell may be gone by the time
 * they run.
 */
#include "economy/popups/wardrobe_popup_purchase_button.h"

#include <string>

#include "core/sdk/plovix_manager.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "foundation/values/string_extension.h"

namespace kitchen {

namespace {

// Clears every listener on both ends of the show animation, whoever added it, so handlers left
// from one transition do not fire during the next.
void RemoveShowListeners(UIAnimatedButtonWrapper* button) {
    MTweens::MTweenAnimation* show = button ? button->ShowAnimation() : nullptr;
    if (!show) return;
    show->OnSetBeginState().RemoveAllListeners();
    show->OnSetEndState().RemoveAllListeners();
}

void SetPrice(UIAnimatedButtonWrapper* button, int value) {
    if (engine::Text* label = button ? button->Label() : nullptr) label->SetText(std::to_string(value));
}

}  // namespace

void WardrobePopupPurchaseButton::Awake() {
    Hide(true);
    if (UIAnimatedButtonWrapper* coins = coinsButton.Get())
        coins->OnClick().AddListener([this] { OnCurrencyClick(); }, this);
    if (UIAnimatedButtonWrapper* gems = gemsButton.Get())
        gems->OnClick().AddListener([this] { OnCurrencyClick(); }, this);
    if (UIAnimatedButtonWrapper* video = rewardedVideoButton.Get())
        video->OnClick().AddListener([this] { OnRewardedVideoClick(); }, this);
}

void WardrobePopupPurchaseButton::OnDestroy() {
    // The inner Button() is tested as well as the wrapper, because teardown can reach this point
    // with either of them missing.
    for (UIAnimatedButtonWrapper* button : {coinsButton.Get(), gemsButton.Get(), rewardedVideoButton.Get()})
        if (button && button->Button()) button->OnClick().RemoveAllListeners();
}

void WardrobePopupPurchaseButton::ProcessCell(WardrobePopupCell* cell) {
    _cell = cell;
    ShopItemBase* item = cell ? cell->ShopItem() : nullptr;
    // An item that is already open has nothing to sell, so the whole block animates away whatever
    // its cost is.
    if (item && item->IsOpen()) return Hide(false);
    const CostValue* cost = cell ? cell->CostValue() : nullptr;
    if (auto* coins = dynamic_cast<const CoinsCostValue*>(cost)) {
        SetPrice(coinsButton.Get(), coins->CoinsValue());
        SwitchCurrentButton(coinsButton.Get());
    } else if (auto* gems = dynamic_cast<const GemsCostValue*>(cost)) {
        SetPrice(gemsButton.Get(), gems->GemsValue());
        SwitchCurrentButton(gemsButton.Get());
    } else if (dynamic_cast<const RewardedVideoCostValue*>(cost)) {
        SwitchCurrentButton(rewardedVideoButton.Get());
    }
}

void WardrobePopupPurchaseButton::SwitchCurrentButton(UIAnimatedButtonWrapper* button) {
    if (!button) return;
    UIAnimatedButtonWrapper* current = _currentButton.Get();
    // Only one price button may be visible, so the old one is hidden at once and the new one is
    // shown from the hide callback. With no current button the callback runs straight away.
    if (current != button) {
        engine::Ref<WardrobePopupPurchaseButton> self(this);
        engine::Ref<UIAnimatedButtonWrapper> next(button);
        HideCurrentButton(true, [self, next] {
            if (!self || !next) return;
            // HideCurrentButton clears _currentButton before it calls back, so this assignment has
            // to happen here; made earlier, it would be wiped by that clearing.
            self->_currentButton = next;
            self->ShowCurrentButton();
        });
        return;
    }
    const MTweens::MTweenAnimation* show = button->ShowAnimation();
    // Selecting another cell with the same kind of price only changes the number. The show
    // animation is not replayed once it has been played forward.
    if (!show || show->CurrentState() != MTweens::MTweenState::PlayedForward) ShowCurrentButton();
}

void WardrobePopupPurchaseButton::ShowCurrentButton() {
    UIAnimatedButtonWrapper* current = _currentButton.Get();
    if (!current) return;
    RemoveShowListeners(current);
    current->Show(false);
}

void WardrobePopupPurchaseButton::HideCurrentButton(bool immediately, std::function<void()> callback) {
    UIAnimatedButtonWrapper* current = _currentButton.Get();
    if (!current) {
        if (callback) callback();
        return;
    }
    RemoveShowListeners(current);
    engine::Ref<WardrobePopupPurchaseButton> self(this);
    current->Hide(immediately, [self, callback = std::move(callback)] {
        if (self) self->_currentButton = nullptr;
        if (callback) callback();
    });
}

void WardrobePopupPurchaseButton::Hide(bool immediately) {
    for (UIAnimatedButtonWrapper* button : {coinsButton.Get(), gemsButton.Get(), rewardedVideoButton.Get()})
        if (button) button->Hide(immediately);
    // The loop above reaches buttons that are not current; this call also resets _currentButton
    // when the hide finishes, so the next ProcessCell takes the path that shows a button again.
    HideCurrentButton(immediately, nullptr);
}

// Starts the same purchase as a tap on the matching button, but chooses it from the cell's cost
// and does nothing for a missing or already open item.
void WardrobePopupPurchaseButton::TryPurchase() {
    WardrobePopupCell* cell = _cell.Get();
    ShopItemBase* item = cell ? cell->ShopItem() : nullptr;
    if (!item || item->IsOpen()) return;
    const CostValue* cost = cell->CostValue();
    if (dynamic_cast<const CoinsCostValue*>(cost) || dynamic_cast<const GemsCostValue*>(cost))
        OnCurrencyClick();
    else if (dynamic_cast<const RewardedVideoCostValue*>(cost))
        OnRewardedVideoClick();
}

void WardrobePopupPurchaseButton::OnCurrencyClick() {
    WardrobePopupCell* cell = _cell.Get();
    if (!cell) return;
    // Currency purchases are checked with the shop first, while the rewarded video path goes
    // directly to Purchase.
    if (ShopManager::Instance()->CanPurchase(cell->CostValue(), cell->ShopItem())) Purchase(cell);
}

void WardrobePopupPurchaseButton::OnRewardedVideoClick() {
    if (WardrobePopupCell* cell = _cell.Get()) Purchase(cell);
}

void WardrobePopupPurchaseButton::Purchase(WardrobePopupCell* cell) {
    // One purchase at a time: a second tap while an ad shows starts nothing.
    if (_purchasePending) return;
    ShopItemBase* item = cell->ShopItem();
    CostValue* cost = cell->CostValue();
    // This return comes before the pending flag is set, so an incomplete cell cannot leave the
    // block locked.
    if (!item || !cost) return;
    StatisticsManager* stats = StatisticsManager::Instance();
    // Both balances are read before Buy because the tracking calls in the callback report the
    // amount held before the purchase.
    const int coinsBefore = stats->CoinsCount().Value();
    const int gemsBefore = stats->GemsCount().Value();
    // Set before Buy: if the callback ran inside Buy, setting the flag afterwards would undo its
    // reset and block every later purchase.
    _purchasePending = true;
    engine::Ref<WardrobePopupPurchaseButton> self(this);
    engine::Ref<WardrobePopupCell> bought(cell);
    ShopManager::Instance()->Buy(item, cost, [self, bought, coinsBefore, gemsBefore](const PurchaseResult& result) {
        WardrobePopupPurchaseButton* block = self.Get();
        // Cleared for any result, so a failed or cancelled purchase can be tried again.
        if (block) block->_purchasePending = false;
        if (result.purchaseResultState != PurchaseResult::PurchaseResultState::OK) return;
        WardrobePopupCell* cell = bought.Get();
        const auto* item = cell ? cell->ShopItem() : nullptr;
        const std::string place =
            "wardrobe_" + (item ? StringExtension::ToSnakeCase(EnumToString(item->CurrentItemType())) : std::string());
        if (auto* coins = dynamic_cast<const CoinsCostValue*>(result.cost))
            PlovixManager::Instance()->TrackSoftOutcome(coins->CoinsValue(), coinsBefore, place);
        else if (auto* gems = dynamic_cast<const GemsCostValue*>(result.cost))
            PlovixManager::Instance()->TrackHardOutcome(gems->GemsValue(), gemsBefore, place);
        // Tracking above works without the block or the cell; refreshing the display and notifying
        // listeners needs both.
        if (!block || !cell) return;
        // Refreshes the block before raising OnPurchase, so listeners find it already updated for
        // the bought item.
        block->ProcessCell(cell);
        block->OnPurchase.Invoke(cell);
    });
}

}  // namespace kitchen
