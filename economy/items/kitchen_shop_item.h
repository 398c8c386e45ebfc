#pragma once

#include "economy/items/shop_item_base.h"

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
        commonTableAsset = data.value("commonTableAsset", commonTableAsset);
        customerTableAsset = data.value("customerTableAsset", customerTableAsset);
        rewardPreviewAsset = data.value("rewardPreviewAsset", rewardPreviewAsset);
    }

    ObjectTemplateLink commonTableAsset;
    ObjectTemplateLink customerTableAsset;
    ObjectTemplateLink rewardPreviewAsset;
};

}  // namespace kitchen
