/*
 * Runs one shop page and the roulette that opens a closed item on it. PlayRouletteAnimation locks
 * the cells, draws a list of hops and either buys at once for a single hop or lets RouletteRoutine
 * walk the highlight along the list. Both ways try to buy the last cell and end in FinishRoulette,
 * which unlocks the cells and calls the stored callback. There is one field for that callback, so
 * a page can run one roulette at a time.
 */
#include "economy/popups/shop_screen_page.h"

#include <algorithm>
#include <memory>

#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/popups/shop_screen_tab.h"
#include "economy/shop/shop_item_adapter.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/util/random.h"
#include "foundation/utilities/array_extention.h"
#include "foundation/values/string_extension.h"

namespace kitchen {

void ShopScreenPage::Initialize(const std::vector<ShopItemBase*>& items, ShopScreenTab* tab,
                                const ShopInfo::ShopItemsGroupInfo& groupInfo) {
    for (auto& cell : _cells)
        if (cell) engine::Destroy(cell->GetGameObject());
    _cells.clear();
    if (ShopScreenCell* source = cellTemplate.Get())
        for (ShopItemBase* item : items) {
            ShopScreenCell* cell = engine::Instantiate(source, cellParent.Get(), false);
            if (!cell) continue;
            cell->Initialize(item, tab);
            _cells.emplace_back(cell);
        }
    _groupInfo = groupInfo;
    _tab = tab;
}

std::vector<ShopScreenCell*> ShopScreenPage::Cells() const {
    std::vector<ShopScreenCell*> out;
    for (const auto& cell : _cells)
        if (cell) out.push_back(cell.Get());
    return out;
}

void ShopScreenPage::SetIsInteractable(bool interactable) {
    for (ShopScreenCell* cell : Cells()) cell->SetIsInteractable(interactable);
}

bool ShopScreenPage::ContainsClosedItems() const {
    for (ShopScreenCell* cell : Cells())
        if (ShopItemBase* item = cell->ShopItem(); item && !item->IsOpen()) return true;
    return false;
}

std::string ShopScreenPage::AnalyticsPlacement() const {
    const ShopScreenTab* tab = _tab.Get();
    return "shop_" + (tab ? StringExtension::ToSnakeCase(EnumToString(tab->ItemType())) : std::string());
}

int ShopScreenPage::OpenedNotDefaultCount() const {
    // Counts over the whole group, not just this page, so all pages of a group share one price
    // level. With 12 items on two pages, 1 default and 3 others open, both pages get level 3.
    return static_cast<int>(std::count_if(_groupInfo.shopItems.begin(), _groupInfo.shopItems.end(),
                                          [](const ShopItemBase* item) {
                                              return item && item->IsOpen() && !item->IsDefault();
                                          }));
}

std::vector<ShopScreenCell*> ShopScreenPage::CreateRouletteSelectionList(const std::vector<ShopScreenCell*>& closed,
                                                                         int count) const {
    // Seeding anew for each list puts engine::Random at the same starting point for a given seed.
    engine::Random::InitState(GameSettings::Instance()->rouletteSeed);
    std::vector<ShopScreenCell*> pool = closed;
    std::vector<ShopScreenCell*> list;
    ShopScreenCell* last = nullptr;
    for (int hop = 0; hop < count; ++hop) {
        // A used-up pool is refilled with this page's closed cells and starts a new round. With
        // cells A and B and 3 hops the list can be A, B, A; B, just drawn, is left out of the
        // third draw.
        if (pool.empty())
            for (ShopScreenCell* cell : Cells())
                if (ShopItemBase* item = cell->ShopItem(); item && !item->IsOpen()) pool.push_back(cell);
        std::vector<ShopScreenCell*> candidates;
        for (ShopScreenCell* cell : pool)
            if (cell != last) candidates.push_back(cell);
        ShopScreenCell* drawn = ArrayExtention::RandomObject(candidates);
        // A refill that holds only the last drawn cell leaves no candidate, so the list may come
        // out shorter than count.
        if (!drawn) break;
        pool.erase(std::find(pool.begin(), pool.end(), drawn));
        last = drawn;
        list.push_back(drawn);
    }
    return list;
}

float ShopScreenPage::HopDelay(int index, int count) const {
    const float x = rouletteDesc.delays.x, y = rouletteDesc.delays.y;
    // The first hop sits at 0 and the last at 1; a single hop would divide by zero, hence the
    // check. With delays 0.1 and 0.5, a straight curve, index 2 and count 5, the place is 0.5 and
    // the wait 0.3 seconds.
    const float at = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    return x + (y - x) * std::clamp(rouletteDesc.selectedCurve.Evaluate(at), 0.0f, 1.0f);
}

void ShopScreenPage::PlayRouletteAnimation(CostValue* cost, std::function<void()> onFinish) {
    _onRouletteFinish = std::move(onFinish);
    for (ShopScreenCell* cell : Cells()) {
        cell->SetIsInteractable(false);
        cell->Unselect(true);
    }
    std::vector<ShopScreenCell*> closed;
    for (ShopScreenCell* cell : Cells())
        if (ShopItemBase* item = cell->ShopItem(); item && !item->IsOpen()) closed.push_back(cell);
    if (closed.empty()) return FinishRoulette();
    PlovixManager::Instance()->TrackClick("buy", AnalyticsPlacement());
    // A roulette always ends: a hop count below 1 buys a drawn cell at once.
    const int count = closed.size() == 1 ? 1
                      : closed.size() == 2 ? std::max(1, rouletteDesc.twoObjectsSelectedCount)
                                           : std::max(1, rouletteDesc.selectedCount);
    std::vector<ShopScreenCell*> hops = closed.size() == 1 ? closed : CreateRouletteSelectionList(closed, count);
    // One hop needs no animation, so onFinish runs before this method returns. A caller must have
    // its own state set before the call.
    if (hops.size() == 1) {
        BuyCell(hops.front(), cost);
        return FinishRoulette();
    }
    // The routine sleeps between hops, and the Refs let it notice cells destroyed meanwhile.
    std::vector<engine::Ref<ShopScreenCell>> held(hops.begin(), hops.end());
    StartCoroutine(RouletteRoutine(std::move(held), cost));
}

engine::Routine ShopScreenPage::RouletteRoutine(std::vector<engine::Ref<ShopScreenCell>> hops, CostValue* cost) {
    const int n = static_cast<int>(hops.size());
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k)
            if (hops[static_cast<size_t>(k)] && hops[static_cast<size_t>(k)] != hops[static_cast<size_t>(i)])
                hops[static_cast<size_t>(k)]->UnselectRoulette();
        if (ShopScreenCell* cell = hops[static_cast<size_t>(i)].Get()) cell->SelectRoulette();
        // The last hop buys without a wait, so 10 hops have 9 waits, at indexes 0 to 8.
        if (i >= n - 1) {
            if (ShopScreenCell* cell = hops[static_cast<size_t>(i)].Get()) {
                cell->UnselectRoulette();
                BuyCell(cell, cost);
            }
            FinishRoulette();
            co_return;
        }
        co_await engine::WaitForSeconds{HopDelay(i, n)};
    }
}

void ShopScreenPage::BuyCell(ShopScreenCell* cell, CostValue* cost) {
    ShopItemBase* item = cell ? cell->ShopItem() : nullptr;
    if (!item) return;
    const int before = StatisticsManager::Instance()->CoinsCount().Value();
    const bool upgradable = cost && cost->CostType() == CostType::CoinsUpgradable;
    std::unique_ptr<ShopItemAdapter> adapter;
    IShopItem* bought = item;
    if (upgradable) {
        adapter = std::make_unique<ShopItemAdapter>(item, OpenedNotDefaultCount());
        bought = adapter.get();
    }
    engine::Ref<ShopScreenCell> target(cell);
    const std::string place = AnalyticsPlacement();
    // Read before Buy, like the balance above, because opening the item adds to the open count and
    // paying lowers the coins.
    const int level = adapter ? adapter->CurrentLevel() : 0;
    ShopManager::Instance()->Buy(bought, cost, [target, cost, before, place, level](const PurchaseResult& result) {
        if (result.purchaseResultState != PurchaseResult::PurchaseResultState::OK) return;
        if (ShopScreenCell* c = target.Get()) {
            // Select does nothing on a selected cell, so it is cleared first to make sure
            // OnSelected is raised for the new item.
            c->Unselect(true);
            c->PlaySkinOpen();
            c->SetIsOpened(true);
            c->Select(true);
        }
        // A cost of another class, or none, reports no coins spent, yet OnItemPurchased is still
        // raised below.
        if (const auto* upgradableCost = dynamic_cast<const CoinsUpgradableCostValue*>(cost))
            PlovixManager::Instance()->TrackSoftOutcome(upgradableCost->GetCost(level), before, place);
        else if (const auto* coins = dynamic_cast<const CoinsCostValue*>(cost))
            PlovixManager::Instance()->TrackSoftOutcome(coins->CoinsValue(), before, place);
        OnItemPurchased.Invoke();
    });
}

void ShopScreenPage::EnableCells() {
    for (ShopScreenCell* cell : Cells()) cell->SetIsInteractable(true);
}

void ShopScreenPage::FinishRoulette() {
    EnableCells();
    // Taken out of the field before the call, so a callback that starts another roulette keeps its
    // new one and OnDestroy cannot run this one again.
    auto finish = std::move(_onRouletteFinish);
    _onRouletteFinish = nullptr;
    if (finish) finish();
}

void ShopScreenPage::OnDestroy() {
    // A roulette cut short by the page's end still lets its tab go.
    auto finish = std::move(_onRouletteFinish);
    _onRouletteFinish = nullptr;
    if (finish) finish();
}

}  // namespace kitchen
