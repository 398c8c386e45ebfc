#include "economy/shop/wardrobe_shop_info.h"

#include "economy/shop/key_lookup.h"

namespace kitchen {

SerializedWardrobeShopInfo WardrobeShopInfo::Serialize() const {
    SerializedWardrobeShopInfo form;
    for (const auto& typeInfo : data) {
        auto& typeEntry = form.data.emplace_back();
        typeEntry.type = typeInfo.type;
        for (const auto& group : typeInfo.groupInfos) {
            auto& groupEntry = typeEntry.groupInfos.emplace_back();
            groupEntry.groupKey = group.groupKey;
            for (const auto& info : group.shopItemInfos) {
                if (!info.shopItem) continue;
                groupEntry.shopItemInfos.push_back(
                    {info.shopItem->ContentKey(), info.costValue ? info.costValue->CostKey() : std::string()});
            }
        }
    }
    return form;
}

WardrobeShopInfo SerializedWardrobeShopInfo::Deserialize(const std::vector<ShopItemBase*>& items,
                                                         const std::vector<CostValue*>& costs) const {
    WardrobeShopInfo info;
    for (const auto& typeEntry : data) {
        auto& typeInfo = info.data.emplace_back();
        typeInfo.type = typeEntry.type;
        for (const auto& groupEntry : typeEntry.groupInfos) {
            auto& group = typeInfo.groupInfos.emplace_back();
            group.groupKey = groupEntry.groupKey;
            for (const auto& entry : groupEntry.shopItemInfos) {
                ShopItemBase* item = FindItemByKey(items, entry.itemKey);
                if (!item) continue;
                group.shopItemInfos.push_back({item, FindCostByKey(costs, entry.costKey)});
            }
        }
    }
    return info;
}

}  // namespace kitchen
