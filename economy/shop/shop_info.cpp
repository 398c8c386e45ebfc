/*
 * Translates the shop catalogue between pointers to costs and items and the keys that stand for
 * them, with ConvertCatalogueTabs walking the tabs and groups. A round trip keeps order but loses
 * null entries and keys that match nothing.
 */
#include "economy/shop/shop_info.h"

#include "economy/shop/catalogue_tabs.h"
#include "economy/shop/key_lookup.h"

namespace kitchen {

ShopInfosSerializable ShopInfo::Convert() const {
    using Form = ShopInfosSerializable;
    Form form;
    form.data = ConvertCatalogueTabs<Form::ShopItemsTypesGroupInfo>(
        data, &ShopItemsTypesGroupInfo::costsGroups, &Form::ShopItemsTypesGroupInfo::costsGroups,
        [](const ShopItemsGroupInfo& group, Form::ShopItemsGroupInfo& entry) {
            entry.groupKey = group.groupKey;
            entry.buttonsGroupType = group.buttonsGroupType;
            // Nulls write no key, so the key list can be shorter than the pointer list.
            for (const CostValue* cost : group.costsValues)
                if (cost) entry.costsKeys.push_back(cost->CostKey());
            for (const ShopItemBase* item : group.shopItems)
                if (item) entry.itemsKeys.push_back(item->ContentKey());
        });
    return form;
}

// The result points at the objects in the two lists given, so those must outlive it.
ShopInfo ShopInfosSerializable::Convert(const std::vector<CostValue*>& costs,
                                        const std::vector<ShopItemBase*>& items) const {
    ShopInfo info;
    info.data = ConvertCatalogueTabs<ShopInfo::ShopItemsTypesGroupInfo>(
        data, &ShopItemsTypesGroupInfo::costsGroups, &ShopInfo::ShopItemsTypesGroupInfo::costsGroups,
        [&](const ShopItemsGroupInfo& entry, ShopInfo::ShopItemsGroupInfo& group) {
            group.groupKey = entry.groupKey;
            group.buttonsGroupType = entry.buttonsGroupType;
            // Unknown keys are dropped without a message: with keys "1", "9", "2" and no cost "9",
            // the group gets the costs "1" and "2", in that order.
            for (const auto& key : entry.costsKeys)
                if (CostValue* cost = FindCostByKey(costs, key)) group.costsValues.push_back(cost);
            for (const auto& key : entry.itemsKeys)
                if (ShopItemBase* item = FindItemByKey(items, key)) group.shopItems.push_back(item);
        });
    return info;
}

}  // namespace kitchen
