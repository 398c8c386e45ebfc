/*
 * Converts the wardrobe catalogue between live pointers and keys that can be stored. Both
 * directions walk the tabs through ConvertCatalogueTabs, which is told where each form keeps its
 * group list and is given a callback that fills one group.
 */
#include "economy/shop/wardrobe_shop_info.h"

#include "economy/shop/catalogue_tabs.h"
#include "economy/shop/key_lookup.h"

namespace kitchen {

SerializedWardrobeShopInfo WardrobeShopInfo::Serialize() const {
    using Form = SerializedWardrobeShopInfo;
    Form form;
    form.data = ConvertCatalogueTabs<Form::TypeInfo>(
        data, &TypeInfo::groupInfos, &Form::TypeInfo::groupInfos,
        [](const GroupInfo& group, Form::GroupInfo& entry) {
            entry.groupKey = group.groupKey;
            for (const auto& info : group.shopItemInfos) {
                // An entry without an item has no key to write, so it is dropped and the exported
                // group can be shorter than the live one.
                if (!info.shopItem) continue;
                entry.shopItemInfos.push_back(
                    {info.shopItem->ContentKey(), info.costValue ? info.costValue->CostKey() : std::string()});
            }
        });
    return form;
}

WardrobeShopInfo SerializedWardrobeShopInfo::Deserialize(const std::vector<ShopItemBase*>& items,
                                                         const std::vector<CostValue*>& costs) const {
    WardrobeShopInfo info;
    info.data = ConvertCatalogueTabs<WardrobeShopInfo::TypeInfo>(
        data, &TypeInfo::groupInfos, &WardrobeShopInfo::TypeInfo::groupInfos,
        [&](const GroupInfo& entry, WardrobeShopInfo::GroupInfo& group) {
            group.groupKey = entry.groupKey;
            for (const auto& item : entry.shopItemInfos) {
                ShopItemBase* found = FindItemByKey(items, item.itemKey);
                if (!found) continue;
                // Only pointers are stored, so the objects in both lists must outlive the returned
                // catalogue.
                group.shopItemInfos.push_back({found, FindCostByKey(costs, item.costKey)});
            }
        });
    return info;
}

}  // namespace kitchen
