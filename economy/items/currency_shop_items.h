#pragma once

#include "economy/items/shop_item_base.h"

namespace kitchen {

// A pack of coins. Opening it flies the coins to the counter from the given
// transform (or from the effect's own place) and adds them when they land.
class CoinsShopItem : public ShopItemBase {
public:
    ItemType CurrentItemType() const override { return ItemType::Coins; }
    void FromJson(const nlohmann::json& data) override;

    int coinsCount = 0;

protected:
    void OpenInternal(OpenItemMethodType method, engine::Transform* transform) override;
    // {"coinsCount"}; a missing field reads as 0.
    void DeserializeInternal(std::string_view json) override;
    std::string SerializeInternal() const override;
};

// A pack of gems, opened like a pack of coins.
class GemsShopItem : public ShopItemBase {
public:
    ItemType CurrentItemType() const override { return ItemType::Gems; }
    void FromJson(const nlohmann::json& data) override;

    int gemsCount = 0;

protected:
    void OpenInternal(OpenItemMethodType method, engine::Transform* transform) override;
    // {"gemsCount"}; a missing field reads as 0.
    void DeserializeInternal(std::string_view json) override;
    std::string SerializeInternal() const override;
};

}  // namespace kitchen
