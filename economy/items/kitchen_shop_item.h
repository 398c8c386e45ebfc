#pragma once

#include "economy/items/shop_item_base.h"
#include "engine/util/json_fields.h"

namespace kitchen {

// A kitchen look: the tables the level builds and the reward preview.
class KitchenShopItem : public ShopItemBase {
public:
    ItemType CurrentItemType() const override { return ItemType::Kitchen; }

    // The table templates, loaded once and cached; none without a link.
    engine::GameObject* CommonTableTemplate() { return commonTableAsset.LoadTemplate(); }
    engine::GameObject* CustomerTableTemplate() { return customerTableAsset.LoadTemplate(); }
    ObjectTemplateLink& RewardPreviewAsset() { return rewardPreviewAsset; }

    void FromJson(const nlohmann::json& data) override {
        ShopItemBase::FromJson(data);
        engine::json::ReadField(data, "commonTableAsset", commonTableAsset);
        engine::json::ReadField(data, "customerTableAsset", customerTableAsset);
        engine::json::ReadField(data, "rewardPreviewAsset", rewardPreviewAsset);
    }

    ObjectTemplateLink commonTableAsset;
    ObjectTemplateLink customerTableAsset;
    ObjectTemplateLink rewardPreviewAsset;
};

}  // namespace kitchen
