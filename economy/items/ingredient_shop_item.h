#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "economy/items/shop_item_base.h"

namespace kitchen {

// The item that unlocks one ingredient. Default ingredients are open from
// the start and seed the first fridge queue in defaultOrder.
class IngredientShopItem : public ShopItemBase {
public:
    ItemType CurrentItemType() const override { return ItemType::Ingredient; }
    void FromJson(const nlohmann::json& data) override;

    IngredientType ingredientType = IngredientType::None;
    // Position in the first fridge queue.
    int defaultOrder = 0;

protected:
    // Reports the opening, adds the ingredient to the recent ones and, when
    // the fridge queue holds entries, appends it to the queue.
    void OpenInternal(OpenItemMethodType method, engine::Transform* transform) override;
    // {"isDefault", "defaultOrder"}, leaving out false and 0.
    void DeserializeInternal(std::string_view json) override;
    std::string SerializeInternal() const override;
};

// The shop catalogue's ingredient items: the open ones, then the closed
// ones, each in catalogue order; none without a catalogue.
std::vector<IngredientShopItem*> CatalogueIngredientItems();

// The remote overrides of the ingredient items: contentKey -> the item's data
// form as JSON text.
struct IngredientShopItemData {
    // The data form of an ingredient that is not default and has order 0.
    static constexpr std::string_view DefaultObjectJson = "{}";

    std::map<std::string, std::string> data;

    // Export: every item's data form under its key, leaving out "{}".
    void Serialize(const std::vector<IngredientShopItem*>& items);
    // Import: every item takes its entry, or "{}" when the map has none, so an
    // ingredient the data leaves out becomes not default with order 0.
    void Deserialize(const std::vector<IngredientShopItem*>& items) const;

    ENGINE_JSON_RECORD(IngredientShopItemData, data)
};

}  // namespace kitchen
