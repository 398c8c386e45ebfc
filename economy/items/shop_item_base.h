#pragma once

#include <string>

#include "economy/items/content_item_base.h"
#include "economy/items/item_type.h"
#include "economy/items/shop_item.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/util/json_fields.h"
#include "foundation/assets/resource_asset.h"

namespace kitchen {

// The template links of items. The linked component types (knife, hand,
// plate, tray, table) join with their stations; until then a link gives the
// template's root object.
using ObjectTemplateLink = Tarnwick::AssetSystem::ResourceAsset<engine::GameObject>;

// The base of the shop items: knives, tableware, kitchens, cook skins,
// ingredients and the coin and gem rewards.
class ShopItemBase : public ContentItemBase, public IShopItem {
public:
    const std::string& ShopItemName() const { return shopItemName; }
    void SetShopItemName(std::string name) { shopItemName = std::move(name); }
    // The icon of shop and wardrobe cells and reward screens, loaded from the
    // openIcon path; none when it is empty or names no sprite.
    engine::Sprite* OpenIcon() const;
    // The 3D preview template; none when the item has no preview link.
    engine::GameObject* PreviewTemplate();

    virtual ItemType CurrentItemType() const = 0;

    bool IsOpen() const override { return ContentItemBase::IsOpen(); }
    void Open(OpenItemMethodType method, engine::Transform* transform) override {
        ContentItemBase::Open(method, transform);
    }

    void FromJson(const nlohmann::json& data) override;

    // The item's name for analytics.
    std::string shopItemName;
    // Asset path of the icon sprite.
    std::string openIcon;
    ObjectTemplateLink previewAsset;

protected:
    // Every kind runs this first: except for coin and gem rewards, reports
    // "item" with (open items of the type - 1, the method's number, the
    // name, the type's name) when the catalogue has open items of the type.
    void OpenInternal(OpenItemMethodType method, engine::Transform* transform) override;
    // Kinds without a data form export nothing and ignore input.
    void DeserializeInternal(std::string_view /*json*/) override {}
    std::string SerializeInternal() const override { return {}; }
};

// An item whose asset is a template with a T on its root.
template <class T>
class AssetShopItem : public ShopItemBase {
public:
    using Link = Tarnwick::AssetSystem::ResourceAsset<T>;

    // The template, loaded once and cached; none without a link.
    T* LoadTemplate() { return asset.LoadTemplate(); }
    // Passes the template to the callback once loaded; none at once without a link.
    void LoadTemplateAsync(std::function<void(T*)> callback) {
        if (asset.path.empty()) {
            if (callback) callback(nullptr);
            return;
        }
        asset.LoadTemplateAsync(std::move(callback));
    }

    void FromJson(const nlohmann::json& data) override {
        ShopItemBase::FromJson(data);
        engine::json::ReadField(data, "asset", asset);
    }

    Link asset;
};

}  // namespace kitchen
