#include "world/hubs/hub_upgrade_button.h"

#include <string>

#include "core/sdk/plovix_manager.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/shop/shop_manager.h"
#include "engine/reactive/rx.h"
#include "world/hubs/hub_days.h"

namespace kitchen {

UIAnimatedButtonWrapper* HubUpgradeButton::FindTypedButton(ButtonType type) const {
    return kitchen::FindTypedButton(typedButtons, type);
}

kitchen::CostValue* HubUpgradeButton::CostValue() const {
    HubContent* content = _cachedHubContent.Get();
    return content ? content->GetCostValue(_currencyType) : nullptr;
}

bool HubUpgradeButton::CanBuy() const {
    HubContent* content = _cachedHubContent.Get();
    return content && content->CanBuy(_currencyType);
}

bool HubUpgradeButton::Affordable() const {
    HubContent* content = _cachedHubContent.Get();
    kitchen::CostValue* cost = CostValue();
    return content && cost && ShopManager::Instance()->CanPurchase(cost, content);
}

void HubUpgradeButton::Awake() {
    WireTypedButtons<ButtonType>(typedButtons, this, [this](ButtonType type) { OnPress(type); });
}

void HubUpgradeButton::OnDestroy() {
    onRewardedShown.RemoveAllListeners();
    _timers.Dispose();
    UnwireTypedButtons(typedButtons);
}

void HubUpgradeButton::Initialize(HubContent* content, IHubScreen* hubScreen, CurrencyType currencyType) {
    _cachedHubContent = content;
    _cachedHubScreen = dynamic_cast<engine::Component*>(hubScreen);
    _currencyType = currencyType;
    engine::Sprite* icon = nullptr;
    for (const CurrencyInfo& info : currencyInfos)
        if (info.currencyType == currencyType) {
            icon = info.icon.Get();
            break;
        }
    for (const auto& image : currencyImages)
        if (image) image->SetSprite(icon);
    if (engine::Text* label = dayOpenLabel.Get(); label && content) label->SetText(std::to_string(content->OpenLevel()));
}

void HubUpgradeButton::Once(MTweens::MTweenAnimation* animation, bool endState, std::function<void()> then) {
    engine::Ref<MTweens::MTweenAnimation> played(animation);
    engine::Event<>& event = endState ? animation->onSetEndState : animation->onSetBeginState;
    event.AddListener(
        [played, endState, then] {
            if (MTweens::MTweenAnimation* a = played.Get()) (endState ? a->onSetEndState : a->onSetBeginState).RemoveAllListeners();
            if (then) then();
        },
        this);
}

void HubUpgradeButton::CheckCost(bool animated) {
    HubContent* content = _cachedHubContent.Get();
    if (!content) return;
    const int day = CurrentHubDayIndex();
    ButtonType state = ButtonType::None;
    if (!content->IsOpen()) {
        if (day < content->OpenLevel())
            state = ButtonType::Lock;
        else if (Affordable())
            state = content->CurrentLevel() < 1 ? ButtonType::Build : ButtonType::Currency;
        else
            state = ButtonType::NoMoney;
    }
    if (content->IsOpen()) {
        Hide(!animated, nullptr);
        return;
    }
    UIAnimatedButtonWrapper* previous = FindTypedButton(_currentButtonType);
    _currentButtonType = state;
    MTweens::MTweenAnimation* tween = previous ? previous->ShowAnimation() : nullptr;
    if (!previous) {
        ShowStep(day);
        return;
    }
    engine::Ref<HubUpgradeButton> self(this);
    if (tween) {
        Once(tween, false, [self, day] {
            if (self) self->ShowStep(day);
        });
        previous->Hide(false);
    } else {
        previous->Hide(false);
        ShowStep(day);
    }
}

void HubUpgradeButton::ShowStep(int day) {
    HubContent* content = _cachedHubContent.Get();
    if (!content) return;
    kitchen::CostValue* cost = CostValue();
    std::string text;
    if (const auto* upgradable = dynamic_cast<const UpgradableCostValue*>(cost))
        text = std::to_string(upgradable->GetCost(content->CurrentLevel()));
    for (const auto& label : gemsCostsLabel)
        if (label) label->SetText(text);
    ButtonType shown = ButtonType::Currency;
    if (day < content->OpenLevel())
        shown = ButtonType::Lock;
    else if (!Affordable())
        shown = ButtonType::NoMoney;
    else if (content->CurrentLevel() <= 0)
        shown = ButtonType::Build;
    if (UIAnimatedButtonWrapper* typed = FindTypedButton(shown)) typed->Show(false);
}

void HubUpgradeButton::ShowRewarded() {
    UIAnimatedButtonWrapper* rewarded = FindTypedButton(ButtonType::Rewarded);
    UIAnimatedButtonWrapper* current = FindTypedButton(_currentButtonType);
    engine::Ref<HubUpgradeButton> self(this);
    engine::Ref<UIAnimatedButtonWrapper> shown(rewarded);
    if (current && current != rewarded) {
        current->Hide(false, [self, shown] {
            if (self && shown && self->_currentButtonType == ButtonType::Rewarded) shown->Show(false);
        });
    } else if (!current) {
        HideTypedButtons(typedButtons);
        if (rewarded) rewarded->Show(false);
    }
    _currentButtonType = ButtonType::Rewarded;
}

void HubUpgradeButton::Show(bool immediately, std::function<void()> callback) {
    if (MTweens::MTweenAnimation* hide = hideAnimation.Get()) hide->SetBeginState();
    MTweens::MTweenAnimation* show = showAnimation.Get();
    if (!show) {
        if (callback) callback();
        return;
    }
    if (immediately) {
        show->SetEndState();
        if (callback) callback();
        return;
    }
    Once(show, true, std::move(callback));
    show->PlayForward();
}

void HubUpgradeButton::Hide(bool immediately, std::function<void()> callback) {
    MTweens::MTweenAnimation* hide = hideAnimation.Get();
    if (immediately || !hide) {
        if (MTweens::MTweenAnimation* show = showAnimation.Get()) show->SetBeginState();
        if (hide) hide->SetEndState();
        if (callback) callback();
        return;
    }
    Once(hide, true, std::move(callback));
    hide->PlayForward();
}

void HubUpgradeButton::OnPress(ButtonType type) {
    PlovixManager::Instance()->TrackClick(EnumToString(type), "hub_screen");
    HubContent* content = _cachedHubContent.Get();
    if (!content) return;
    switch (type) {
        case ButtonType::Currency:
        case ButtonType::Build:
            if (Affordable()) ShopManager::Instance()->Buy(content, CostValue(), nullptr);
            break;
        case ButtonType::Rewarded: {
            auto* screen = dynamic_cast<IHubScreen*>(_cachedHubScreen.Get());
            RewardedVideoCostValue* cost = screen ? screen->RewardedVideoCostValue() : nullptr;
            engine::Ref<HubUpgradeButton> self(this);
            ShopManager::Instance()->Buy(content, cost, [self](const PurchaseResult& result) {
                if (!self || result.purchaseResultState != PurchaseResult::PurchaseResultState::OK) return;
                // Raised on the next frame, bound to the button.
                self->_timers.Add(engine::Rx::NextFrame().Subscribe([self] {
                    if (self) self->onRewardedShown.Invoke();
                }));
            });
            break;
        }
        default: break;
    }
}

}  // namespace kitchen
