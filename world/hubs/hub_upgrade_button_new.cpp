/*
 * Turns the state of one hub content into the one typed button that fits it, and buys the content
 * when that button is pressed. Initialize hands in the content and the screen, CheckCost derives
 * the state and swaps buttons, and ShowRewarded puts the ad button up until a later CheckCost
 * replaces it. _currentButtonType ties them together: it names the button that is due, even while
 * the previous one is still hiding. A gems purchase passes no callback, so the button changes only
 * at the next CheckCost or ShowRewarded.
 */
#include "world/hubs/hub_upgrade_button_new.h"

#include <memory>
#include <string>

#include "core/sdk/plovix_manager.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/shop/shop_manager.h"

namespace kitchen {

UIAnimatedButtonWrapper* HubUpgradeButtonNew::FindTypedButton(ButtonType type) const {
    return kitchen::FindTypedButton(typedButtons, type);
}

void HubUpgradeButtonNew::Awake() {
    WireTypedButtons<ButtonType>(typedButtons, this, [this](ButtonType type) { OnPress(type); });
}

void HubUpgradeButtonNew::OnDestroy() {
    onRewardedShown.RemoveAllListeners();
    UnwireTypedButtons(typedButtons);
}

void HubUpgradeButtonNew::Initialize(HubContent* content, IHubScreen* hubScreen) {
    _cachedHubContent = content;
    // IHubScreen is no component itself, so the screen is held through its component side and cast
    // back in OnPress; a screen that is no component leaves this empty.
    _cachedHubScreen = dynamic_cast<engine::Component*>(hubScreen);
}

HubUpgradeButtonNew::ButtonType HubUpgradeButtonNew::ComputedState() const {
    HubContent* content = _cachedHubContent.Get();
    // A content that is gone counts as fully built, so no purchase is offered for it.
    if (!content || content->IsOpen()) return ButtonType::MaxLevel;
    return content->CanPurchase() ? ButtonType::Gems : ButtonType::NoMoney;
}

void HubUpgradeButtonNew::UpdateCostLabels() {
    HubContent* content = _cachedHubContent.Get();
    // Without a content, or with a price that is not in gems, the labels keep their last text.
    const auto* price = content ? dynamic_cast<const GemsUpgradableCostValue*>(content->CostValue()) : nullptr;
    if (!price) return;
    const std::string text = std::to_string(price->GetCost(content->CurrentLevel()));
    for (const auto& label : gemsCostsLabel)
        if (label) label->SetText(text);
}

void HubUpgradeButtonNew::ShowStep() {
    UpdateCostLabels();
    if (UIAnimatedButtonWrapper* shown = FindTypedButton(ComputedState())) shown->Show(false);
}

void HubUpgradeButtonNew::CheckCost(bool /*animated*/) {
    UpdateCostLabels();
    const ButtonType state = ComputedState();
    if (state == _currentButtonType) return;
    UIAnimatedButtonWrapper* previous = FindTypedButton(_currentButtonType);
    // Stored before the hiding starts, so a second CheckCost with the same state returns above
    // instead of adding another listener.
    _currentButtonType = state;
    MTweens::MTweenAnimation* tween = previous ? previous->ShowAnimation() : nullptr;
    // With no tween nothing would report the end of the hiding, so the next button shows at once.
    if (!tween) {
        if (previous) HideTypedButtons(typedButtons);
        ShowStep();
        return;
    }
    // The next typed button shows once the one on show has hidden.
    engine::Ref<HubUpgradeButtonNew> self(this);
    engine::Ref<MTweens::MTweenAnimation> hiding(tween);
    // Added before HideTypedButtons, so that even a hide that ends at once is noticed.
    tween->OnSetBeginState().AddListener(
        [self, hiding] {
            if (hiding) hiding->OnSetBeginState().RemoveAllListeners();
            // ShowRewarded may have run during the hiding; the ad button must then stay the only
            // one.
            if (self && self->_currentButtonType != ButtonType::Rewarded) self->ShowStep();
        },
        this);
    HideTypedButtons(typedButtons);
}

void HubUpgradeButtonNew::ShowRewarded() {
    HideTypedButtons(typedButtons);
    if (UIAnimatedButtonWrapper* rewarded = FindTypedButton(ButtonType::Rewarded)) rewarded->Show(false);
    // ComputedState never yields Rewarded, so the next CheckCost sees a change and replaces the ad
    // button.
    _currentButtonType = ButtonType::Rewarded;
}

void HubUpgradeButtonNew::OnPress(ButtonType type) {
    PlovixManager::Instance()->TrackClick(EnumToString(type), "hub_screen");
    HubContent* content = _cachedHubContent.Get();
    if (!content) return;
    switch (type) {
        case ButtonType::Gems:
        case ButtonType::Build:
            // Asked again at the press, since the answer may have changed after the last
            // CheckCost.
            if (content->CanPurchase()) ShopManager::Instance()->Buy(content, content->CostValue(), nullptr);
            break;
        case ButtonType::Rewarded: {
            auto* screen = dynamic_cast<IHubScreen*>(_cachedHubScreen.Get());
            RewardedVideoCostValue* cost = screen ? screen->RewardedVideoCostValue() : nullptr;
            engine::Ref<HubUpgradeButtonNew> self(this);
            ShopManager::Instance()->Buy(content, cost, [self](const PurchaseResult& result) {
                if (self && result.purchaseResultState == PurchaseResult::PurchaseResultState::OK)
                    self->onRewardedShown.Invoke();
            });
            break;
        }
        default: break;
    }
}

}  // namespace kitchen
