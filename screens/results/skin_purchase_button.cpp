/*
 * Runs a single coin offer from display to purchase. Initialize stores the offer and shows its
 * icon and price; OnClick hands the item to the ShopManager, whose answer leads either to
 * ProcessPurchase or to the not-enough animations. The stored offer is what the click buys, so
 * Initialize has to come first.
 */
#include "screens/results/skin_purchase_button.h"

#include <string>
#include <utility>

#include "economy/shop/shop_item_adapter.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"

namespace kitchen {

void SkinPurchaseButton::Awake() {
    if (UIAnimatedButtonWrapper* b = button.Get()) b->OnClick().AddListener([this] { OnClick(); }, this);
}

void SkinPurchaseButton::OnDestroy() {
    if (UIAnimatedButtonWrapper* b = button.Get()) b->OnClick().RemoveAllListeners();
}

void SkinPurchaseButton::Initialize(const ResultOfferSettings::ItemInfo& offer) {
    _itemInfo = offer;
    if (engine::Image* icon = image.Get()) icon->SetSprite(offer.ShopItem ? offer.ShopItem->OpenIcon() : nullptr);
    // An offer without a cost shows 0 but isn't free: OnClick refuses it.
    _price = offer.CostValue ? offer.CostValue->GetCost(offer.Level) : 0;
    if (engine::Text* label = priceLabel.Get()) label->SetText(std::to_string(_price));
}

void SkinPurchaseButton::Show(bool immediately, std::function<void()> callback) {
    if (UIAnimatedButtonWrapper* b = button.Get()) b->Show(immediately, std::move(callback));
}

void SkinPurchaseButton::Hide(bool immediately, std::function<void()> callback) {
    if (UIAnimatedButtonWrapper* b = button.Get()) b->Hide(immediately, std::move(callback));
}

void SkinPurchaseButton::OnClick() {
    if (!_itemInfo.ShopItem || !_itemInfo.CostValue) return;
    // The price is the offer's level of the category's upgradable price.
    auto adapter = std::make_shared<ShopItemAdapter>(_itemInfo.ShopItem, _itemInfo.Level);
    engine::Ref<SkinPurchaseButton> self(this);
    // Buy receives a raw pointer, so the callback holds the shared adapter to keep it alive until
    // the answer arrives. The button is held by Ref, as it may be destroyed in the meantime.
    ShopManager::Instance()->Buy(adapter.get(), _itemInfo.CostValue, [self, adapter](const PurchaseResult& result) {
        SkinPurchaseButton* offer = self.Get();
        if (!offer) return;
        using State = PurchaseResult::PurchaseResultState;
        // Any result other than these two leaves the button as it was, ready for another click.
        if (result.purchaseResultState == State::InsufficientFunds) offer->PlayNotEnoughAnimation();
        if (result.purchaseResultState == State::OK) offer->ProcessPurchase();
    });
}

void SkinPurchaseButton::ProcessPurchase() {
    // The offer's own purchase step runs before the item is equipped.
    _itemInfo.ProcessPurchase();
    if (ShopItemBase* item = _itemInfo.ShopItem)
        StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(), item->ContentKey());
    if (UIAnimatedButtonWrapper* b = button.Get()) {
        // Both the wrapper and its inner button are disabled, so the bought offer can't be clicked
        // again.
        b->SetEnabled(false);
        if (engine::Button* inner = b->Button()) inner->SetEnabled(false);
    }
    if (auto* animation = purchaseAnimation.Get()) animation->PlayForwardFromStart();
}

// The shortage is shown in two places, on the offer and on the coin counter, and each part is
// skipped if it is absent.
void SkinPurchaseButton::PlayNotEnoughAnimation() {
    if (auto* animation = notEnoughAnimation.Get()) animation->PlayForwardFromStart();
    if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->PlayNotEnoughAnimation();
}

}  // namespace kitchen
