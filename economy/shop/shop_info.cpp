#include "economy/shop/shop_info.h"

#include "economy/shop/key_lookup.h"

namespace kitchen {

ShopInfosSerializable ShopInfo::Convert() const {
    ShopInfosSerializable form;
    for (const auto& typeGroup : data) {
        auto& typeEntry = form.data.emplace_back();
        typeEntry.type = typeGroup.type;
        for (const auto& group : typeGroup.costsGroups) {
            auto& groupEntry = typeEntry.costsGroups.emplace_back();
            groupEntry.groupKey = group.groupKey;
            groupEntry.buttonsGroupType = group.buttonsGroupType;
            for (const CostValue* cost : group.costsValues)
                if (cost) groupEntry.costsKeys.push_back(cost->CostKey());
            for (const ShopItemBase* item : group.shopItems)
                if (item) groupEntry.itemsKeys.push_back(item->ContentKey());
        }
    }
    return form;
}

ShopInfo ShopInfosSerializable::Convert(const std::vector<CostValue*>& costs,
                                        const std::vector<ShopItemBase*>& items) const {
    ShopInfo info;
    for (const auto& typeEntry : data) {
        auto& typeGroup = info.data.emplace_back();
        typeGroup.type = typeEntry.type;
        for (const auto& groupEntry : typeEntry.costsGroups) {
            auto& group = typeGroup.costsGroups.emplace_back();
            group.groupKey = groupEntry.groupKey;
            group.buttonsGroupType = groupEntry.buttonsGroupType;
            for (const auto& key : groupEntry.costsKeys)
                if (CostValue* cost = FindCostByKey(costs, key)) group.costsValues.push_back(cost);
            for (const auto& key : groupEntry.itemsKeys)
                if (ShopItemBase* item = FindItemByKey(items, key)) group.shopItems.push_back(item);
        }
    }
    return info;
}

}  // namespace kitchen
