#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "economy/items/shop_item_base.h"

namespace kitchen {

// Authored items are JSON objects naming their class in "kind" (for example
// "KnifeShopItem"), their asset name in "name", and their fields by name.

// The item, or none with a warning for an unknown kind or malformed fields.
std::unique_ptr<ShopItemBase> CreateShopItem(const nlohmann::json& data);
// Every item of the list that builds, in order; tableware packs are pointed
// at the items of the list.
std::vector<std::unique_ptr<ShopItemBase>> CreateShopItems(const nlohmann::json& list);

}  // namespace kitchen
