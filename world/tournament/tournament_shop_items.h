#pragma once

#include <string>

#include "economy/items/item_type.h"

namespace kitchen {

class ShopItemBase;

// The catalogue's item of a content key, of any type or of one; none, with
// a warning, when the catalogue has no such item.
ShopItemBase* FindTournamentShopItem(const std::string& key);
ShopItemBase* FindTournamentShopItem(const std::string& key, ItemType type);

}  // namespace kitchen
