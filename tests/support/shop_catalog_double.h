#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/items/shop_item_base.h"
#include "economy/items/shop_item_catalog.h"
#include "economy/items/shop_item_factory.h"
#include "engine/core/assets.h"
#include "engine/core/scriptable_object.h"
#include "engine/util/json.h"

namespace kitchen::testing {

// The shop catalogue over items the test owns: made by hand or built from
// the authored shop file. Registers itself while alive.
class ShopCatalogDouble : public engine::ScriptableObject, public IShopItemCatalog {
public:
    ShopCatalogDouble() { ShopItemCatalog::Set(this); }
    ~ShopCatalogDouble() override {
        if (ShopItemCatalog::Current() == this) ShopItemCatalog::Set(nullptr);
    }

    bool TryGetAll(ItemType type, bool opened, std::vector<ShopItemBase*>& out) const override {
        out.clear();
        for (const auto& item : items)
            if (item->CurrentItemType() == type && item->IsOpen() == opened) out.push_back(item.get());
        return !out.empty();
    }

    template <class T>
    T* Add(std::string key, bool isDefault = false) {
        auto item = std::make_unique<T>();
        item->contentKey = std::move(key);
        item->isDefault = isDefault;
        T* raw = item.get();
        items.push_back(std::move(item));
        return raw;
    }

    // Every item of the authored shop file; false when it cannot be read.
    bool LoadAuthored() {
        std::string text;
        engine::json::Value data;
        if (!engine::Assets::ReadText("settings/ShopManager.json", text) || !engine::json::Parse(text, data))
            return false;
        for (auto& item : CreateShopItems(data["shopItems"])) items.push_back(std::move(item));
        return !items.empty();
    }

    ShopItemBase* Find(const std::string& key) const {
        for (const auto& item : items)
            if (item->ContentKey() == key) return item.get();
        return nullptr;
    }

    std::vector<std::unique_ptr<ShopItemBase>> items;
};

}  // namespace kitchen::testing
