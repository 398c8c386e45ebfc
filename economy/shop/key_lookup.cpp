/*
 * Looks up costs and items by a linear scan that passes over null entries; with duplicate keys the
 * entry nearest the front wins.
 */
#include "economy/shop/key_lookup.h"

namespace kitchen {

CostValue* FindCostByKey(const std::vector<CostValue*>& costs, const std::string& key) {
    for (CostValue* cost : costs)
        if (cost && cost->CostKey() == key) return cost;
    return nullptr;
}

ShopItemBase* FindItemByKey(const std::vector<ShopItemBase*>& items, const std::string& key) {
    for (ShopItemBase* item : items)
        if (item && item->ContentKey() == key) return item;
    return nullptr;
}

}  // namespace kitchen
