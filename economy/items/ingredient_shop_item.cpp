/*
 * Unlocks ingredients, lists their items from the catalogue and moves their default settings to
 * and from JSON text. IngredientShopItemData works through the items' own Serialize and
 * Deserialize: what equals the defaults is left out on export and set back to the defaults on
 * import, so the two must agree on which values count as default. Opening changes the recent
 * ingredients and the stored fridge queue, not the item's own fields.
 */
#include "economy/items/ingredient_shop_item.h"

#include "core/recipes/last_ingredients.h"
#include "core/recipes/serialized_ingredients_queue.h"
#include "economy/items/shop_item_catalog.h"
#include "engine/util/json_fields.h"
#include "engine/util/log.h"

namespace kitchen {

std::vector<IngredientShopItem*> CatalogueIngredientItems() {
    std::vector<IngredientShopItem*> result;
    const IShopItemCatalog* catalog = ShopItemCatalog::Current();
    if (!catalog) return result;
    for (bool opened : {true, false}) {
        std::vector<ShopItemBase*> items;
        if (!catalog->TryGetAll(ItemType::Ingredient, opened, items)) continue;
        for (ShopItemBase* item : items)
            if (auto* ingredient = dynamic_cast<IngredientShopItem*>(item)) result.push_back(ingredient);
    }
    return result;
}

void IngredientShopItem::FromJson(const nlohmann::json& data) {
    ShopItemBase::FromJson(data);
    engine::json::ReadField(data, "ingredientType", ingredientType);
    engine::json::ReadField(data, "defaultOrder", defaultOrder);
}

void IngredientShopItem::OpenInternal(OpenItemMethodType method, engine::Transform* transform) {
    ShopItemBase::OpenInternal(method, transform);
    LastIngredients::AddIngredient(ingredientType);
    SerializedIngredientsQueue queue;
    if (!SerializedIngredientsQueue::TryDeserialize(queue)) return;
    // The size before the push becomes the new entry's number: after three entries it is 3.
    queue.queue.push_back({ingredientType, static_cast<int>(queue.queue.size())});
    SerializedIngredientsQueue::Serialize(queue);
}

void IngredientShopItem::DeserializeInternal(std::string_view json) {
    engine::json::Value parsed;
    std::string error;
    // Text such as [] parses but is no object; the error text can then be empty, and the warning
    // leaves out the brackets.
    if (!engine::json::Parse(json, parsed, &error) || !parsed.is_object()) {
        engine::Log::Warning("Ingredient item " + contentKey + ": data does not parse" +
                             (error.empty() ? std::string() : " (" + error + ")") +
                             "; the item stays as it was");
        return;
    }
    try {
        // Both fields are read into locals first, so a wrong type in the second does not leave the
        // first applied. A field left out resets: data with only "defaultOrder" makes a default
        // item not default.
        bool newDefault = false;
        int newOrder = 0;
        engine::json::ReadField(parsed, "isDefault", newDefault);
        engine::json::ReadField(parsed, "defaultOrder", newOrder);
        isDefault = newDefault;
        defaultOrder = newOrder;
    } catch (const std::exception& e) {
        engine::Log::Warning("Ingredient item " + contentKey + ": data has a wrong field (" + e.what() +
                             "); the item stays as it was");
    }
}

std::string IngredientShopItem::SerializeInternal() const {
    engine::json::Value out = engine::json::Value::object();
    if (isDefault) out["isDefault"] = true;
    if (defaultOrder != 0) out["defaultOrder"] = defaultOrder;
    return out.dump();
}

void IngredientShopItemData::Serialize(const std::vector<IngredientShopItem*>& items) {
    // Old entries go first, else an item now back at its defaults would keep its former override.
    data.clear();
    for (const IngredientShopItem* item : items) {
        if (!item) continue;
        std::string form = item->Serialize();
        if (form == DefaultObjectJson) continue;
        data[item->ContentKey()] = std::move(form);
    }
}

void IngredientShopItemData::Deserialize(const std::vector<IngredientShopItem*>& items) const {
    for (IngredientShopItem* item : items) {
        if (!item) continue;
        const auto it = data.find(item->ContentKey());
        const std::string form = it != data.end() ? it->second : std::string(DefaultObjectJson);
        // An entry with empty text leaves its item as it is, unlike a missing entry.
        if (!form.empty()) item->Deserialize(form);
    }
}

}  // namespace kitchen
