#pragma once

#include <cstdint>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/items/shop_item_base.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/feedback/game_feedbacks.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// One cook skin of a wardrobe page with its price or bought look. A tap on
// a new cell selects it (the cook tries it on); a tap on the selected cell
// asks to buy it.
class WardrobePopupCell : public engine::Component {
public:
    KITCHEN_NAMED_ENUM_IN_CLASS(StateType, int32_t,
        (None, 0),
        (Purchased, 1),
        (Coins, 2),
        (Gems, 3),
        (RewardedVideo, 4),
    );
    struct StateInfo {
        StateType type = StateType::None;
        engine::Ref<engine::GameObject> root;
    };

    // Each raised with the cell: it became selected; the player tapped it
    // while it was not selected; the player asked to buy its item.
    static inline engine::Action<WardrobePopupCell*> OnSelect;
    static inline engine::Action<WardrobePopupCell*> OnUserSelect;
    static inline engine::Action<WardrobePopupCell*> OnPurchaseRequest;

    void Initialize(ShopItemBase* item, CostValue* cost);
    void Select(bool immediately);
    void Deselect(bool immediately);
    // The bought look and its burst, once the item is open.
    void ProcessPurchase();
    void SwitchState(StateType state);

    bool IsSelected() const { return _isSelected; }
    ShopItemBase* ShopItem() const { return _shopItem.Get(); }
    kitchen::CostValue* CostValue() const { return _costValue.Get(); }
    StateType State() const { return _state; }

    engine::Ref<engine::Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Material> imageBlackoutMaterial;
    engine::Ref<MTweens::MTweenAnimation> selectAnimation;
    engine::Ref<engine::Text> coinsPriceLabel;
    engine::Ref<engine::Text> gemsPriceLabel;
    std::vector<StateInfo> stateInfos;
    engine::Ref<engine::ParticleSystem> purchaseEffectTemplate;
    engine::Ref<engine::Transform> purchaseEffectParent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    bool _isSelected = false;
    engine::Ref<ShopItemBase> _shopItem;
    engine::Ref<kitchen::CostValue> _costValue;
    StateType _state = StateType::None;
};

}  // namespace kitchen
