#pragma once

#include "economy/items/shop_item.h"

namespace kitchen {

// An item offered at a level the offer chooses, so that it can be bought
// with an upgradable price.
class ShopItemAdapter : public IShopItem, public IUpgradableShopItem {
public:
    ShopItemAdapter(IShopItem* item, int currentLevel) : _shopItem(item), currentLevel(currentLevel) {}

    int CurrentLevel() const override { return currentLevel; }
    bool IsOpen() const override { return _shopItem && _shopItem->IsOpen(); }
    void Open(OpenItemMethodType method, engine::Transform* transform) override {
        if (_shopItem) _shopItem->Open(method, transform);
    }

private:
    IShopItem* _shopItem;
    int currentLevel;
};

}  // namespace kitchen
