/*
 * Keeps one cell's look and selection, and turns taps into events. Initialize picks the state from
 * the item and its cost, and SwitchState shows the matching root. Listeners rely on the order
 * within a tap: OnSelect comes first, then OnUserSelect for a new cell or OnPurchaseRequest for
 * one already selected.
 */
#include "economy/popups/wardrobe_popup_cell.h"

#include <string>

#include "core/settings/game_settings.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/popups/shop_screen_cell.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

void WardrobePopupCell::Awake() {
    if (engine::Button* b = button.Get()) b->onClick.AddListener([this] { OnClick(); }, this);
}

void WardrobePopupCell::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
}

void WardrobePopupCell::Initialize(ShopItemBase* item, kitchen::CostValue* cost) {
    _shopItem = item;
    _costValue = cost;
    if (engine::Image* icon = image.Get()) icon->SetSprite(item ? item->OpenIcon() : nullptr);
    if (auto* frame = selectAnimation.Get()) frame->SetBeginState();
    // Checked before the cost, so an open item looks bought even if a price came with it.
    if (item && item->IsOpen()) return SwitchState(StateType::Purchased);
    // The cost's class decides the state: a coin cost of 250 writes "250" and gives Coins. A null
    // cost or one of another class matches no branch, and the cell keeps the state it had.
    if (auto* coins = dynamic_cast<const CoinsCostValue*>(cost)) {
        if (engine::Text* label = coinsPriceLabel.Get()) label->SetText(std::to_string(coins->CoinsValue()));
        SwitchState(StateType::Coins);
    } else if (auto* gems = dynamic_cast<const GemsCostValue*>(cost)) {
        if (engine::Text* label = gemsPriceLabel.Get()) label->SetText(std::to_string(gems->GemsValue()));
        SwitchState(StateType::Gems);
    } else if (dynamic_cast<const RewardedVideoCostValue*>(cost)) {
        SwitchState(StateType::RewardedVideo);
    }
}

void WardrobePopupCell::SwitchState(StateType state) {
    const StateInfo* shown = nullptr;
    for (const StateInfo& info : stateInfos)
        if (info.type == state) {
            shown = &info;
            break;
        }
    // Compared by address, so of two entries with the same type only the first is shown; a state
    // without an entry hides every root.
    for (const StateInfo& info : stateInfos)
        if (engine::GameObject* root = info.root.Get()) CommonUtility::SetObjectActive(root, &info == shown);
    if (engine::Image* icon = image.Get()) {
        const bool priced = state == StateType::Coins || state == StateType::Gems;
        // A null material removes the blackout again, as when a bought cell moves from Coins to
        // Purchased.
        icon->SetMaterial(priced && GameSettings::Instance()->wardrobePopupType == WardrobePopupType::New
                              ? imageBlackoutMaterial.Get()
                              : nullptr);
    }
    _state = state;
}

void WardrobePopupCell::OnClick() {
    // Read before Select sets the flag; read after it, the first tap would already count as a
    // request to buy.
    const bool wasSelected = _isSelected;
    Select(true);
    GameFeedbacks::Instance()->PlayButtonFeedback(buttonType);
    if (wasSelected) {
        OnPurchaseRequest.Invoke(this);
        return;
    }
    OnUserSelect.Invoke(this);
    // With instant purchase on, one tap on a rewarded video cell both selects and requests; a coin
    // or gem cell still needs a second tap.
    if (GameSettings::Instance()->wardrobeInstantPurchase && dynamic_cast<const RewardedVideoCostValue*>(CostValue()))
        OnPurchaseRequest.Invoke(this);
}

void WardrobePopupCell::Select(bool immediately) {
    if (_isSelected) return;
    // Set before OnSelect is raised, so listeners see the cell as selected and a nested Select
    // returns at once.
    _isSelected = true;
    if (auto* frame = selectAnimation.Get()) {
        if (immediately)
            frame->SetEndState();
        else
            frame->PlayForwardFromStart();
    }
    OnSelect.Invoke(this);
}

void WardrobePopupCell::Deselect(bool immediately) {
    if (!_isSelected) return;
    _isSelected = false;
    if (auto* frame = selectAnimation.Get()) {
        if (immediately)
            frame->SetBeginState();
        else
            frame->PlayBackward();
    }
}

void WardrobePopupCell::ProcessPurchase() {
    ShopItemBase* item = ShopItem();
    // While the item is still closed the cell keeps its price look and plays no burst.
    if (!item || !item->IsOpen()) return;
    SwitchState(StateType::Purchased);
    PlayBurst(purchaseEffectTemplate.Get(), purchaseEffectParent.Get());
}

}  // namespace kitchen
