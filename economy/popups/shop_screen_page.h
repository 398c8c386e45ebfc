#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/popups/shop_screen_cell.h"
#include "economy/shop/shop_info.h"
#include "engine/animation/animation_curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace kitchen {

class ShopScreenTab;

// One page of a shop tab: up to maxCellsCount cells of one catalogue group,
// and the roulette that buys one of its closed items for the group's price.
class ShopScreenPage : public engine::Component {
public:
    // Hop counts and the wait between hops: delays.x to delays.y along
    // selectedCurve over the hop's place in the list.
    struct RouletteDesc {
        int selectedCount = 10;
        int twoObjectsSelectedCount = 3;
        engine::Vector2 delays{0.0f};
        engine::AnimationCurve selectedCurve;
    };

    // Raised after every item the roulette bought.
    static inline engine::Action<> OnItemPurchased;

    void Initialize(const std::vector<ShopItemBase*>& items, ShopScreenTab* tab,
                    const ShopInfo::ShopItemsGroupInfo& groupInfo);

    int MaxCellsCount() const { return maxCellsCount; }
    void SetIsInteractable(bool interactable);
    bool ContainsClosedItems() const;
    // "shop_" and the snake-case name of the tab's type.
    std::string AnalyticsPlacement() const;
    std::vector<ShopScreenCell*> Cells() const;
    const ShopInfo::ShopItemsGroupInfo& GroupInfo() const { return _groupInfo; }

    // Hops over the closed cells and buys the last one; onFinish runs once
    // the roulette is over, however it ended.
    void PlayRouletteAnimation(CostValue* cost, std::function<void()> onFinish);
    // Seeded with the remote roulette seed: every closed cell once before
    // any again, never one twice in a row.
    std::vector<ShopScreenCell*> CreateRouletteSelectionList(const std::vector<ShopScreenCell*>& closed,
                                                             int count) const;
    // The wait after hop index of a list of count hops.
    float HopDelay(int index, int count) const;
    // Open, not default items of the group: the level of an upgradable price.
    int OpenedNotDefaultCount() const;

    engine::Ref<ShopScreenCell> cellTemplate;
    engine::Ref<engine::Transform> cellParent;
    int maxCellsCount = 9;
    RouletteDesc rouletteDesc;

protected:
    void OnDestroy() override;

private:
    engine::Routine RouletteRoutine(std::vector<engine::Ref<ShopScreenCell>> hops, CostValue* cost);
    void BuyCell(ShopScreenCell* cell, CostValue* cost);
    void EnableCells();
    void FinishRoulette();

    ShopInfo::ShopItemsGroupInfo _groupInfo;
    engine::Ref<ShopScreenTab> _tab;
    std::vector<engine::Ref<ShopScreenCell>> _cells;
    std::function<void()> _onRouletteFinish;
};

}  // namespace kitchen
