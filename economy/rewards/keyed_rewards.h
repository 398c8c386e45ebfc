#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "economy/items/shop_item_base.h"
#include "economy/shop/key_lookup.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/object.h"

namespace kitchen {

// The catalogue a schedule resolves its keys in and buys through: the one
// it was given (tests), else the game's shop manager.
class ShopManagerUser {
public:
    void UseShopManager(ShopManager* manager) { shopManager = engine::Ref<ShopManager>(manager); }
    ShopManager& Shop() const {
        if (ShopManager* manager = shopManager.Get()) return *manager;
        return *ShopManager::Instance();
    }

private:
    engine::Ref<ShopManager> shopManager;
};

// Schedules of rewards that are an item with its price, walked by one
// stored index through the entries still locked: the main list first, the
// cycle list once every main item is open. Info has shopItem and costValue;
// a keyed entry has shopItemKey and costValueKey.
namespace keyed_rewards {

template <class Info>
bool SameReward(const Info& a, const Info& b) {
    return a.shopItem == b.shopItem && a.costValue == b.costValue;
}

template <class Info>
bool Contains(const std::vector<Info>& list, const Info& info) {
    return std::any_of(list.begin(), list.end(), [&info](const Info& e) { return SameReward(e, info); });
}

// The entries whose item is not open, in list order.
template <class Info>
std::vector<Info> ToOpen(const std::vector<Info>& list) {
    std::vector<Info> out;
    for (const Info& info : list)
        if (info.shopItem && !info.shopItem->IsOpen()) out.push_back(info);
    return out;
}

// The entry the index designates among the locked ones of the main list, or
// of the cycle list when the main list has none.
template <class Info>
bool TryGetCurrent(const std::vector<Info>& main, const std::vector<Info>& cycle, int index, Info& out) {
    std::vector<Info> toOpen = ToOpen(main);
    if (toOpen.empty()) toOpen = ToOpen(cycle);
    if (toOpen.empty()) return false;
    const int count = static_cast<int>(toOpen.size());
    out = toOpen[static_cast<size_t>(((index % count) + count) % count)];
    return true;
}

// The index after skipping info: one on, modulo the locked entries of the
// list that holds it; unchanged when no list holds it or it has none.
template <class Info>
bool TryStepPast(const std::vector<Info>& main, const std::vector<Info>& cycle, const Info& info, int& index) {
    const std::vector<Info>* list = Contains(main, info) ? &main : Contains(cycle, info) ? &cycle : nullptr;
    if (!list) return false;
    const int count = static_cast<int>(ToOpen(*list).size());
    if (count == 0) return false;
    index = static_cast<int>((static_cast<long long>(index) + 1) % count);
    if (index < 0) index += count;
    return true;
}

// Resolves keyed entries in order; an entry whose item or price the
// catalogue lacks is dropped, so no reward stands without both.
template <class Info, class Keyed>
std::vector<Info> Resolve(const std::vector<Keyed>& keyed, const ShopManager& shop, int* dropped = nullptr) {
    std::vector<Info> out;
    for (const Keyed& entry : keyed) {
        Info info;
        info.shopItem = FindItemByKey(shop.ShopItems(), entry.shopItemKey);
        info.costValue = FindCostByKey(shop.CostValues(), entry.costValueKey);
        if (info.shopItem && info.costValue)
            out.push_back(info);
        else if (dropped)
            ++*dropped;
    }
    return out;
}

// The keyed form of resolved entries.
template <class Keyed, class Info>
std::vector<Keyed> Keys(const std::vector<Info>& list) {
    std::vector<Keyed> out;
    for (const Info& info : list) {
        Keyed keyed;
        if (info.shopItem) keyed.shopItemKey = info.shopItem->ContentKey();
        if (info.costValue) keyed.costValueKey = info.costValue->costKey;
        out.push_back(keyed);
    }
    return out;
}

}  // namespace keyed_rewards

}  // namespace kitchen
