#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/items/shop_item_base.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A purchase button placed on a screen by hand: it sells one item for one
// price through the shop manager and shows whether the player can pay now,
// rechecked whenever an item opens or its price's payability changes.
class ShopItemButton : public UIAnimatedButtonWrapper {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(ButtonState, int32_t,
        (Open, 0),
        (Close, 1),
    );
    struct ButtonStateObject {
        ButtonState state = ButtonState::Open;
        engine::Ref<engine::GameObject> stateObject;
    };

    ShopItemButton() { buttonType = GameFeedbacks::ButtonType::Default; }

    // The label shows this with {0} replaced by the collect-x reward.
    std::string labelTextFormat = "+{0}";
    engine::Ref<ShopItemBase> coinsShopItem;
    engine::Ref<CostValue> costValue;
    std::vector<ButtonStateObject> buttonStates;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CheckState();
    void SetState(ButtonState state);

    engine::ListenerId openedListener;
    engine::ListenerId abilityListener;
};

}  // namespace kitchen
