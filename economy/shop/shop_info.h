#pragma once

#include <string>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/items/item_type.h"
#include "economy/items/shop_item_base.h"
#include "economy/shop/buttons_group_type.h"
#include "engine/util/json.h"

namespace kitchen {

struct ShopInfosSerializable;

// The shop catalogue: one entry per shop tab, in tab order; inside a tab,
// groups that pair items with prices.
struct ShopInfo {
    struct ShopItemsGroupInfo {
        // Localisation key of the group's title.
        std::string groupKey;
        ButtonsGroupType buttonsGroupType = ButtonsGroupType::Coins;
        std::vector<CostValue*> costsValues;
        std::vector<ShopItemBase*> shopItems;
        bool operator==(const ShopItemsGroupInfo&) const = default;
    };
    struct ShopItemsTypesGroupInfo {
        ItemType type = ItemType::Knife;
        std::vector<ShopItemsGroupInfo> costsGroups;
        bool operator==(const ShopItemsTypesGroupInfo&) const = default;
    };

    std::vector<ShopItemsTypesGroupInfo> data;

    // The key form (export).
    ShopInfosSerializable Convert() const;
    bool operator==(const ShopInfo&) const = default;
};

// The shop catalogue with items and prices named by their keys: the form of
// the remote configuration and of the authored settings.
struct ShopInfosSerializable {
    struct ShopItemsGroupInfo {
        std::string groupKey;
        ButtonsGroupType buttonsGroupType = ButtonsGroupType::Coins;
        std::vector<std::string> costsKeys;
        std::vector<std::string> itemsKeys;
        ENGINE_JSON_RECORD(ShopItemsGroupInfo, groupKey, buttonsGroupType, costsKeys, itemsKeys)
    };
    struct ShopItemsTypesGroupInfo {
        ItemType type = ItemType::Knife;
        std::vector<ShopItemsGroupInfo> costsGroups;
        ENGINE_JSON_RECORD(ShopItemsTypesGroupInfo, type, costsGroups)
    };

    std::vector<ShopItemsTypesGroupInfo> data;

    // The catalogue over these lists (import): each key becomes the first
    // cost or item with it, in order and with repeats; keys naming nothing
    // are dropped.
    ShopInfo Convert(const std::vector<CostValue*>& costs, const std::vector<ShopItemBase*>& items) const;

    ENGINE_JSON_RECORD(ShopInfosSerializable, data)
};

}  // namespace kitchen
