#pragma once

#include <string>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/items/item_type.h"
#include "economy/items/shop_item_base.h"
#include "engine/util/json.h"

namespace kitchen {

struct SerializedWardrobeShopInfo;

// The wardrobe catalogue: tabs by item type, groups inside, and every item
// with its own price. An item without a price is shown but not for sale.
struct WardrobeShopInfo {
    struct ShopItemInfo {
        ShopItemBase* shopItem = nullptr;
        CostValue* costValue = nullptr;
        bool operator==(const ShopItemInfo&) const = default;
    };
    struct GroupInfo {
        std::string groupKey;
        std::vector<ShopItemInfo> shopItemInfos;
        bool operator==(const GroupInfo&) const = default;
    };
    struct TypeInfo {
        ItemType type = ItemType::CookBody;
        std::vector<GroupInfo> groupInfos;
        bool operator==(const TypeInfo&) const = default;
    };

    std::vector<TypeInfo> data;

    // The key form (export).
    SerializedWardrobeShopInfo Serialize() const;
    bool operator==(const WardrobeShopInfo&) const = default;
};

// The wardrobe with items and prices named by their keys.
struct SerializedWardrobeShopInfo {
    struct ShopItemInfo {
        std::string itemKey;
        std::string costKey;
        ENGINE_JSON_RECORD(ShopItemInfo, itemKey, costKey)
    };
    struct GroupInfo {
        std::string groupKey;
        std::vector<ShopItemInfo> shopItemInfos;
        ENGINE_JSON_RECORD(GroupInfo, groupKey, shopItemInfos)
    };
    struct TypeInfo {
        ItemType type = ItemType::CookBody;
        std::vector<GroupInfo> groupInfos;
        ENGINE_JSON_RECORD(TypeInfo, type, groupInfos)
    };

    std::vector<TypeInfo> data;

    // The wardrobe over these lists (import): an entry whose item key names
    // no item is left out; one whose cost key names no cost keeps its item
    // without a price.
    WardrobeShopInfo Deserialize(const std::vector<ShopItemBase*>& items, const std::vector<CostValue*>& costs) const;

    ENGINE_JSON_RECORD(SerializedWardrobeShopInfo, data)
};

}  // namespace kitchen
