#pragma once

#include "economy/items/open_item_method_type.h"
#include "engine/core/transform.h"

namespace kitchen {

// Something the shops can buy: an item, the shop popup's level adapter, or
// upgradable hub content.
class IShopItem {
public:
    virtual ~IShopItem() = default;
    virtual bool IsOpen() const = 0;
    // transform, when given, is where a currency reward starts to fly.
    virtual void Open(OpenItemMethodType method, engine::Transform* transform) = 0;
};

// Something bought at a level, for prices that grow with it.
class IUpgradableShopItem {
public:
    virtual ~IUpgradableShopItem() = default;
    virtual int CurrentLevel() const = 0;
};

}  // namespace kitchen
