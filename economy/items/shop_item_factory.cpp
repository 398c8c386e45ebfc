/*
 * Turns authored JSON into owned shop items through a static table from kind name to maker. The
 * list version works in two passes: it first builds the entries, then lets the tableware packs
 * look up their parts among the results. A pack may therefore stand before its parts in the list.
 */
#include "economy/items/shop_item_factory.h"

#include <string>

#include "economy/factories/kind_factory.h"
#include "economy/items/cook_shop_items.h"
#include "economy/items/currency_shop_items.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/kitchen_shop_item.h"
#include "economy/items/knife_shop_item.h"
#include "economy/items/tableware_shop_items.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

template <class T>
auto Make() {
    return MakerOf<ShopItemBase, T>();
}

const KindMakers<ShopItemBase>& Makers() {
    // The strings are matched against authored data, so renaming a class must not change its
    // string, and a new item class needs a row here to be creatable.
    static const KindMakers<ShopItemBase> makers = {
        {"KnifeShopItem", Make<KnifeShopItem>()},
        {"TablewarePackShopItem", Make<TablewarePackShopItem>()},
        {"PlateShopItem", Make<PlateShopItem>()},
        {"PiePlateShopItem", Make<PiePlateShopItem>()},
        {"WafflePlateShopItem", Make<WafflePlateShopItem>()},
        {"BowlShopItem", Make<BowlShopItem>()},
        {"TrayShopItem", Make<TrayShopItem>()},
        {"KitchenShopItem", Make<KitchenShopItem>()},
        {"CoinsShopItem", Make<CoinsShopItem>()},
        {"IngredientShopItem", Make<IngredientShopItem>()},
        {"GemsShopItem", Make<GemsShopItem>()},
        {"CookBodyShopItem", Make<CookBodyShopItem>()},
        {"CookExtraShopItem", Make<CookExtraShopItem>()},
        {"CookHeadShopItem", Make<CookHeadShopItem>()},
    };
    return makers;
}

}  // namespace

std::unique_ptr<ShopItemBase> CreateShopItem(const nlohmann::json& data) {
    return CreateOfKind(data, Makers(), "Shop item", [](const ShopItemBase& item) { return item.ContentKey(); });
}

std::vector<std::unique_ptr<ShopItemBase>> CreateShopItems(const nlohmann::json& list) {
    std::vector<std::unique_ptr<ShopItemBase>> items;
    if (!list.is_array()) {
        engine::Log::Warning("Shop item list is not an array; no items");
        return items;
    }
    // Entries that build nothing are dropped, so positions can shift: of five entries with the
    // second bad, the third lands at index 1.
    for (const auto& entry : list)
        if (auto item = CreateShopItem(entry)) items.push_back(std::move(item));
    // With duplicate keys the first item in the list wins. The pointer is borrowed; returning the
    // vector moves the owners, not the items, so it stays valid.
    const auto findByKey = [&items](const std::string& key) -> ShopItemBase* {
        for (const auto& item : items)
            if (item->ContentKey() == key) return item.get();
        return nullptr;
    };
    for (const auto& item : items)
        if (auto* pack = dynamic_cast<TablewarePackShopItem*>(item.get())) pack->ResolveItems(findByKey);
    return items;
}

}  // namespace kitchen
