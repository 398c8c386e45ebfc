#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "core/recipes/recipe_result_type.h"
#include "economy/statistics/kinds/currency_type.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/util/json.h"
#include "foundation/assets/resource_asset.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "stations/ingredients/fridge/kinds/fridge_container_kind.h"
#include "world/customers/kinds/customer_type.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// The authored tables that connect game identifiers to assets: ingredient
// object templates, and the sprites and records shown for ingredients,
// recipes, currencies, hubs, customers and fridge compartments. Every lookup
// takes the first entry of its key in list order. Sprites are asset paths;
// an empty path is an entry without a sprite.
class ResourceManager : public ScriptableSingleton<ResourceManager> {
public:
    using IngredientTemplateLink = Tarnwick::AssetSystem::ResourceAsset<engine::GameObject>;

    struct IngredientSpriteInfo {
        IngredientType type = IngredientType::None;
        std::string sprite;
        ENGINE_JSON_RECORD(IngredientSpriteInfo, type, sprite)
    };
    struct RecipeSpriteInfo {
        RecipeResultType type = RecipeResultType::None;
        std::string sprite;
        ENGINE_JSON_RECORD(RecipeSpriteInfo, type, sprite)
    };
    struct CurrencyInfo {
        CurrencyType currencyType = CurrencyType::None;
        std::string smallIcon;
        std::string bigIcon;
        std::string boxIcon;
        ENGINE_JSON_RECORD(CurrencyInfo, currencyType, smallIcon, bigIcon, boxIcon)
    };
    struct HubInfo {
        HubType hubType = HubType::None;
        std::string hubSprite;
        // Text key of the hub's name on the location map.
        std::string mapNameKey;
        ENGINE_JSON_RECORD(HubInfo, hubType, hubSprite, mapNameKey)
    };
    struct CustomerInfo {
        CustomerType customerType = CustomerType::Default;
        std::string customerSprite;
        ENGINE_JSON_RECORD(CustomerInfo, customerType, customerSprite)
    };
    // One kind of fridge compartment: how many ingredient objects it holds
    // and its template.
    struct FridgeContainerInfo {
        FridgeContainerKind data;
        int ingredientsCount = 0;
        FridgeContainerAsset asset;
    };

    // The sprite at an authored path; none for an empty path or one that names no sprite.
    static engine::Sprite* LoadSprite(const std::string& path);

    // True when the type has an entry, also one without a sprite (sprite none).
    bool TryGetIngredientSprite(IngredientType type, engine::Sprite*& sprite) const;
    // These three are true only when the entry exists and its sprite loads.
    bool TryGetRecipeSprite(RecipeResultType type, engine::Sprite*& sprite) const;
    bool TryGetHubSprite(HubType type, engine::Sprite*& sprite) const;
    bool TryGetCustomerSprite(CustomerType type, engine::Sprite*& sprite) const;
    bool TryGetCurrencyInfo(CurrencyType type, CurrencyInfo& record) const;
    bool TryGetHubInfo(HubType type, HubInfo& record) const;
    // The first entry whose kind equals data.
    bool TryGetFridgeContainerInfo(const FridgeContainerKind& data, FridgeContainerInfo& record) const;

    // The ingredient templates whose root carries a T (the ingredient object
    // class, which answers IngredientType()), in list order; links that load
    // nothing are left out.
    template <class T>
    std::vector<T*> Ingredients() {
        std::vector<T*> templates;
        for (auto& link : ingredients)
            if (engine::GameObject* object = link.LoadTemplate())
                if (T* ingredient = object->GetComponent<T>()) templates.push_back(ingredient);
        return templates;
    }
    // A clone, under parent, of the first template of the type; none when no
    // template has it.
    template <class T>
    T* CreateIngredient(IngredientType type, engine::Transform* parent) {
        for (T* ingredient : Ingredients<T>())
            if (ingredient->IngredientType() == type) return engine::Instantiate<T>(ingredient, parent, false);
        return nullptr;
    }

    // A malformed table is logged and keeps its entries; the others are read.
    void FromJson(const nlohmann::json& data) override;

    std::vector<IngredientTemplateLink> ingredients;
    std::vector<IngredientSpriteInfo> ingredientsSprites;
    std::vector<RecipeSpriteInfo> recipeSpriteInfos;
    std::vector<CurrencyInfo> currencyInfos;
    std::vector<HubInfo> hubInfos;
    std::vector<CustomerInfo> customerInfos;
    std::vector<FridgeContainerInfo> fridgeContainerInfos;
};

void to_json(nlohmann::json& j, const ResourceManager::FridgeContainerInfo& info);
void from_json(const nlohmann::json& j, ResourceManager::FridgeContainerInfo& info);

}  // namespace kitchen
