#pragma once

#include "economy/items/shop_item_base.h"
#include "engine/util/json_fields.h"

namespace kitchen {

// A knife. Its asset is the knife template, and handAsset the template of the
// hand that holds it, from which the stations build the player's hand.
class KnifeShopItem : public AssetShopItem<engine::GameObject> {
public:
    using KnifeAsset = Link;

    ItemType CurrentItemType() const override { return ItemType::Knife; }
    // The hand template, loaded once and cached; none without a link.
    engine::GameObject* HandTemplate() { return handAsset.LoadTemplate(); }

    void FromJson(const nlohmann::json& data) override {
        AssetShopItem::FromJson(data);
        engine::json::ReadField(data, "handAsset", handAsset);
    }

    ObjectTemplateLink handAsset;
};

}  // namespace kitchen
