/*
 * Looks up shop items by content key in the current catalogue, within one item type or across all
 * of them. Both public overloads share one search, which logs a warning when it ends without an
 * item.
 */
#include "world/tournament/tournament_shop_items.h"

#include <vector>

#include "economy/items/shop_item_base.h"
#include "economy/items/shop_item_catalog.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

ShopItemBase* FindOfType(const IShopItemCatalog& catalog, const std::string& key, ItemType type) {
    std::vector<ShopItemBase*> items;
    // Items listed as not opened are searched before opened ones, so they win if both hold the
    // key.
    for (bool opened : {false, true}) {
        if (!catalog.TryGetAll(type, opened, items)) continue;
        for (ShopItemBase* item : items)
            if (item && item->ContentKey() == key) return item;
    }
    return nullptr;
}

// A null type means any type. Types are then tried in enum order and the first match ends the
// search. Without a current catalogue the result is null, with the same warning.
ShopItemBase* Find(const std::string& key, const ItemType* type) {
    const IShopItemCatalog* catalog = ShopItemCatalog::Current();
    ShopItemBase* found = nullptr;
    if (catalog && type) found = FindOfType(*catalog, key, *type);
    if (catalog && !type)
        for (const auto& member : EnumMembers<ItemType>())
            if ((found = FindOfType(*catalog, key, member.value))) break;
    if (!found) engine::Log::Warning("Tournament: item " + key + " is not in the shop");
    return found;
}

}  // namespace

ShopItemBase* FindTournamentShopItem(const std::string& key) { return Find(key, nullptr); }

ShopItemBase* FindTournamentShopItem(const std::string& key, ItemType type) { return Find(key, &type); }

}  // namespace kitchen
