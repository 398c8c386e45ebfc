#pragma once

#include <vector>

#include "economy/items/item_type.h"
#include "economy/popups/shop_screen_group.h"
#include "economy/shop/buttons_group_type.h"
#include "economy/shop/shop_info.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"

namespace kitchen {

// The price no balance reaches: a group without a coin price.
inline constexpr int kNoRoulettePrice = 2147483647;

// One item type of the shop: its groups as pages in one horizontal scroll,
// the name and button group of the group under view, and the roulette that
// buys a closed item of the page under view.
class ShopScreenTab : public engine::Component {
public:
    struct ButtonGroupInfo {
        ButtonsGroupType groupType = ButtonsGroupType::Coins;
        engine::Ref<engine::GameObject> groupRoot;
        std::vector<engine::Ref<MTweens::MTweenAnimation>> animations;
    };

    void Initialize(const ShopInfo::ShopItemsTypesGroupInfo& info);
    // Selects the item's cell and shows its page; nothing when no cell holds it.
    void ShowPage(const ShopItemBase* item);
    void Show();
    void Hide();
    void ShowButtonsGroup(ButtonsGroupType type);
    void CheckRouletteButtonGroup();
    // The roulette's price for the page (kNoRoulettePrice without a coin
    // price) and the cost it is bought with (none then).
    int GetRouletteCost(const ShopScreenPage* page, CostValue*& cost) const;
    // The page at a scroll index counted over every group; none past them.
    ShopScreenPage* FindPage(int index) const;
    ShopScreenGroup* GroupOf(const ShopScreenPage* page) const;
    void SetIsInteractable(bool interactable);
    bool IsRouletteRunning() const { return _rouletteRunning; }

    kitchen::ItemType ItemType() const { return _info.type; }
    int PagesCount() const;
    const ShopInfo::ShopItemsTypesGroupInfo& Info() const { return _info; }
    std::vector<ShopScreenGroup*> Groups() const;

    engine::Ref<ShopScreenGroup> groupTemplate;
    engine::Ref<engine::ScrollSnap> horizontalScrollSnap;
    engine::Ref<UIAnimatedButtonWrapper> previousPageButton;
    engine::Ref<UIAnimatedButtonWrapper> nextPageButton;
    engine::Ref<engine::Transform> paginationToggleParent;
    engine::Ref<engine::GameObject> paginationToggleTemplate;
    engine::Ref<engine::Text> groupNameLabel;
    std::vector<ButtonGroupInfo> buttonGroupInfos;
    engine::Ref<UIAnimatedButtonWrapper> activeRouletteButton;
    engine::Ref<UIAnimatedButtonWrapper> inactiveRouletteButton;
    std::vector<engine::Ref<engine::Text>> rouletteCostLabels;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPageChanged(int index, bool withArrows);
    void UpdateArrows(int index, bool immediately);
    void OnActiveRouletteClick();
    void RemoveRouletteListeners();
    void ResetButtonGroups();

    ShopInfo::ShopItemsTypesGroupInfo _info;
    std::vector<engine::Ref<ShopScreenGroup>> _groups;
    engine::ListenerId _equipListener;
    engine::DisposableSlot _coinsSubscription;
    engine::DisposableSlot _showPageFrame;
    bool _rouletteRunning = false;
};

}  // namespace kitchen
