#pragma once

#include <functional>
#include <string>

#include "economy/items/shop_item_base.h"

namespace kitchen {

// The tableware items: each links a vessel template.
class PlateShopItem : public AssetShopItem<engine::GameObject> {
public:
    using PlateAsset = Link;
    ItemType CurrentItemType() const override { return ItemType::Plate; }
};

class PiePlateShopItem : public AssetShopItem<engine::GameObject> {
public:
    using PlateAsset = Link;
    ItemType CurrentItemType() const override { return ItemType::PiePlate; }
};

class WafflePlateShopItem : public AssetShopItem<engine::GameObject> {
public:
    using PlateAsset = Link;
    ItemType CurrentItemType() const override { return ItemType::WafflePlate; }
};

class BowlShopItem : public AssetShopItem<engine::GameObject> {
public:
    using PlateAsset = Link;
    ItemType CurrentItemType() const override { return ItemType::Bowl; }
};

class TrayShopItem : public AssetShopItem<engine::GameObject> {
public:
    using TrayAsset = Link;
    ItemType CurrentItemType() const override { return ItemType::Tray; }
};

// A set of five tableware items sold as one. The authored data names the five
// by their keys; ResolveItems points them at the loaded items.
class TablewarePackShopItem : public ShopItemBase {
public:
    ItemType CurrentItemType() const override { return ItemType::TablewarePack; }

    kitchen::PlateShopItem* PlateShopItem() const { return plateShopItem.Get(); }
    kitchen::PiePlateShopItem* PiePlateShopItem() const { return piePlateShopItem.Get(); }
    kitchen::WafflePlateShopItem* WafflePlateShopItem() const { return wafflePlateShopItem.Get(); }
    kitchen::BowlShopItem* BowlShopItem() const { return bowlShopItem.Get(); }
    kitchen::TrayShopItem* TrayShopItem() const { return trayShopItem.Get(); }
    // The plate's template, which the skewer serving stage uses.
    engine::GameObject* SkewerPlateTemplate() const;

    // Finds each of the five by its authored key; a key that names no item of
    // the right kind leaves that part empty, with a warning.
    void ResolveItems(const std::function<ShopItemBase*(const std::string& key)>& findByKey);

    void FromJson(const nlohmann::json& data) override;

    engine::Ref<kitchen::PlateShopItem> plateShopItem;
    engine::Ref<kitchen::PiePlateShopItem> piePlateShopItem;
    engine::Ref<kitchen::WafflePlateShopItem> wafflePlateShopItem;
    engine::Ref<kitchen::BowlShopItem> bowlShopItem;
    engine::Ref<kitchen::TrayShopItem> trayShopItem;

    // The authored keys of the five items.
    std::string plateShopItemKey;
    std::string piePlateShopItemKey;
    std::string wafflePlateShopItemKey;
    std::string bowlShopItemKey;
    std::string trayShopItemKey;
};

}  // namespace kitchen
