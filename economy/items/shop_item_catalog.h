#pragma once

#include <vector>

#include "economy/items/item_type.h"

namespace kitchen {

class ShopItemBase;

// The game's items by type, as the items themselves consult it (an opened
// item reports how many of its type are open). The shop manager is the
// catalogue of the game and registers itself; it is an engine object.
class IShopItemCatalog {
public:
    virtual ~IShopItemCatalog() = default;
    // The type's items whose IsOpen equals opened, in catalogue order; false
    // when that list is empty or the type has no items.
    virtual bool TryGetAll(ItemType type, bool opened, std::vector<ShopItemBase*>& items) const = 0;
};

class ShopItemCatalog {
public:
    ShopItemCatalog() = delete;
    // None unregisters; a catalogue is dropped once it is destroyed.
    static void Set(IShopItemCatalog* catalog);
    static IShopItemCatalog* Current();
};

}  // namespace kitchen
