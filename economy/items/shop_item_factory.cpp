#include "economy/items/shop_item_factory.h"

#include <functional>
#include <map>
#include <string>

#include "economy/items/cook_shop_items.h"
#include "economy/items/currency_shop_items.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/kitchen_shop_item.h"
#include "economy/items/knife_shop_item.h"
#include "economy/items/tableware_shop_items.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

using Maker = std::function<std::unique_ptr<ShopItemBase>()>;

template <class T>
Maker Make() {
    return [] { return std::make_unique<T>(); };
}

const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers = {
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
    if (!data.is_object()) {
        engine::Log::Warning("Shop item data is not an object; skipped");
        return nullptr;
    }
    const auto kindField = data.find("kind");
    const std::string kind =
        kindField != data.end() && kindField->is_string() ? kindField->get<std::string>() : "";
    const auto maker = Makers().find(kind);
    if (maker == Makers().end()) {
        engine::Log::Warning("Shop item of unknown kind \"" + kind + "\"; skipped");
        return nullptr;
    }
    auto item = maker->second();
    try {
        item->FromJson(data);
        item->SetName(data.value("name", kind + "_" + item->ContentKey()));
    } catch (const std::exception& e) {
        engine::Log::Warning("Shop item " + item->ContentKey() + " of kind " + kind + " is malformed (" +
                             e.what() + "); skipped");
        return nullptr;
    }
    return item;
}

std::vector<std::unique_ptr<ShopItemBase>> CreateShopItems(const nlohmann::json& list) {
    std::vector<std::unique_ptr<ShopItemBase>> items;
    if (!list.is_array()) {
        engine::Log::Warning("Shop item list is not an array; no items");
        return items;
    }
    for (const auto& entry : list)
        if (auto item = CreateShopItem(entry)) items.push_back(std::move(item));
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
