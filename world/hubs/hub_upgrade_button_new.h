#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "foundation/utilities/enum_names.h"
#include "world/hubs/hub_content.h"
#include "world/hubs/hub_typed_buttons.h"
#include "world/hubs/i_hub_screen.h"

namespace kitchen {

// The new hub popup's button for one content: of its typed buttons at most
// one shows, upgrade for gems, not enough gems, fully built or upgrade for
// a rewarded ad. It buys with the content's own price.
class HubUpgradeButtonNew : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(ButtonType, int32_t,
        (Gems, 0),
        (Rewarded, 1),
        (Build, 3),
        (NoMoney, 4),
        (MaxLevel, 5),
        (None, 10),
    );

    using TypedButton = HubTypedButton<ButtonType>;

    HubContent* CachedHubContent() const { return _cachedHubContent.Get(); }
    engine::Event<>& OnRewardedShown() { return onRewardedShown; }
    ButtonType CurrentButtonType() const { return _currentButtonType; }
    // The typed button of the type, or none.
    UIAnimatedButtonWrapper* FindTypedButton(ButtonType type) const;

    void Initialize(HubContent* content, IHubScreen* hubScreen);
    // Recomputes the state; an unchanged state replays nothing. The argument
    // has no effect.
    void CheckCost(bool animated = true);
    void ShowRewarded();

    // Authored.
    engine::Event<> onRewardedShown;
    std::vector<engine::Ref<engine::Text>> gemsCostsLabel;
    std::vector<TypedButton> typedButtons;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ButtonType ComputedState() const;
    void UpdateCostLabels();
    void ShowStep();
    void OnPress(ButtonType type);

    engine::Ref<HubContent> _cachedHubContent;
    engine::Ref<engine::Component> _cachedHubScreen;
    ButtonType _currentButtonType = ButtonType::None;
};

}  // namespace kitchen
