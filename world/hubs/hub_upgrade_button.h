#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/statistics/kinds/currency_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "foundation/utilities/enum_names.h"
#include "world/hubs/hub_content.h"
#include "world/hubs/hub_typed_buttons.h"
#include "world/hubs/i_hub_screen.h"

namespace kitchen {

// The classic hub popup's button over one content: locked until its day,
// build, upgrade in the popup's currency, not enough money, or upgrade for a
// rewarded ad (when the popup picks it). A fully built content hides it.
class HubUpgradeButton : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(ButtonType, int32_t,
        (Currency, 0),
        (Rewarded, 1),
        (Lock, 2),
        (Build, 3),
        (NoMoney, 4),
        (None, 10),
    );

    using TypedButton = HubTypedButton<ButtonType>;
    struct CurrencyInfo {
        CurrencyType currencyType = CurrencyType::None;
        engine::Ref<engine::Sprite> icon;
    };

    HubContent* CachedHubContent() const { return _cachedHubContent.Get(); }
    engine::Event<>& OnRewardedShown() { return onRewardedShown; }
    // The content's price in the popup's currency (none, logged, without one).
    kitchen::CostValue* CostValue() const;
    bool CanBuy() const;
    ButtonType CurrentButtonType() const { return _currentButtonType; }
    UIAnimatedButtonWrapper* FindTypedButton(ButtonType type) const;

    void Initialize(HubContent* content, IHubScreen* hubScreen, CurrencyType currencyType);
    // Recomputes the state and shows its typed button again, even unchanged.
    void CheckCost(bool animated);
    void ShowRewarded();
    void Show(bool immediately, std::function<void()> callback);
    void Hide(bool immediately, std::function<void()> callback);

    // Authored.
    engine::Event<> onRewardedShown;
    engine::Ref<engine::Text> dayOpenLabel;
    std::vector<engine::Ref<engine::Text>> gemsCostsLabel;
    std::vector<engine::Ref<engine::Image>> currencyImages;
    std::vector<CurrencyInfo> currencyInfos;
    std::vector<TypedButton> typedButtons;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Affordable() const;
    void ShowStep(int day);
    void OnPress(ButtonType type);
    // A one-shot listener on the animation's event that removes every
    // listener of it before it runs.
    void Once(MTweens::MTweenAnimation* animation, bool endState, std::function<void()> then);

    engine::Ref<HubContent> _cachedHubContent;
    engine::Ref<engine::Component> _cachedHubScreen;
    CurrencyType _currencyType = CurrencyType::None;
    ButtonType _currentButtonType = ButtonType::None;
    engine::CompositeDisposable _timers;
};

}  // namespace kitchen
