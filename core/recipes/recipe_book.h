#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/level/kinds/level_stage_negative_rating_type.h"
#include "core/level/kinds/level_stage_type.h"
#include "core/recipes/day_event_type.h"
#include "core/recipes/food_decoration_value_type.h"
#include "core/recipes/fridge_container_data.h"
#include "core/recipes/ingredient_category.h"
#include "core/recipes/ingredient_type.h"
#include "core/recipes/recipe.h"
#include "core/recipes/recipe_result_type.h"
#include "foundation/assets/resource_asset.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "foundation/values/bool_mask.h"
#include "stations/ingredients/fridge/kinds/fridge_view_type.h"

namespace kitchen {

// The game's ingredient rules: the category of each ingredient, which
// categories go together, one recipe template per dish kind with the
// categories its ingredients are drawn from, the penalties for incompatible
// ingredients, the ingredients that spoil particular stations, the
// decoration bonuses and the fixed fridge contents of day events.
class RecipeBook : public ScriptableSingleton<RecipeBook> {
public:
    // The compatibility mask has one row and column per category.
    static constexpr int CategoriesCount = 14;

    struct RecipeInfo {
        // Localisation key of the name that generated recipes carry.
        std::string defaultName;
        // The template, by path below the settings folder.
        mutable Tarnwick::AssetSystem::ResourceAsset<Recipe> recipe;
        RecipeResultType recipeType = RecipeResultType::None;
        // The categories the generator draws the order's ingredients from, in order.
        std::vector<IngredientCategory> ingredients;

        // The template, loaded on first use; none when the link names nothing.
        Recipe* Template() const { return recipe.LoadTemplate(); }
    };
    struct FoodDecorationInfo {
        FoodDecorationValueType valueType = FoodDecorationValueType::None;
        float usageBonus = 0.0f;

        ENGINE_JSON_RECORD(FoodDecorationInfo, valueType, usageBonus)
    };
    struct UnsuitableIngredientInfo {
        LevelStageType levelStageType = LevelStageType::None;
        LevelStageNegativeRatingType ratingType = LevelStageNegativeRatingType::None;
        float penalty = 0.15f;
        std::vector<IngredientType> ingredients;

        bool operator==(const UnsuitableIngredientInfo&) const = default;
        ENGINE_JSON_RECORD(UnsuitableIngredientInfo, levelStageType, ratingType, penalty, ingredients)
    };
    struct FridgeEventInfo {
        DayEventType eventType = DayEventType::None;
        FridgeViewType fridgeViewType = FridgeViewType::Default;
        std::vector<FridgeContainerData> fridgeContainerDatas;

        ENGINE_JSON_RECORD(FridgeEventInfo, eventType, fridgeViewType, fridgeContainerDatas)
    };
    // Two ingredients whose categories do not go together.
    struct IngredientPair {
        IngredientType First = IngredientType::None;
        IngredientType Second = IngredientType::None;

        IngredientPair() = default;
        IngredientPair(IngredientType first, IngredientType second) : First(first), Second(second) {}

        bool Contains(IngredientType type) const { return First == type || Second == type; }
        bool ContainsAny(const std::vector<IngredientType>& types) const;
        // "First - Second" by member names.
        std::string ToString() const;
        bool operator==(const IngredientPair&) const = default;
    };
    // One entry of the category map: a category and its ingredients.
    struct CategoryIngredients {
        IngredientCategory category = IngredientCategory::Universal;
        std::vector<IngredientType> ingredients;

        ENGINE_JSON_RECORD(CategoryIngredients, category, ingredients)
    };

    // The remote record of the mask and the unsuitable-ingredient rules. A
    // member missing from the text reads as none; so does an entry of the
    // list that is null or has no ingredients list.
    struct RecipeBookSettings {
        std::optional<BoolMask> categoriesCompatibilityMask;
        std::optional<std::vector<std::optional<UnsuitableIngredientInfo>>> unsuitableIngredientInfos;

        // Reads the record from text; false, with a warning, when it does not parse.
        static bool TryParse(std::string_view text, RecipeBookSettings& out);
    };
    struct SerializedRecipeInfo {
        RecipeResultType recipeType = RecipeResultType::None;
        int defaultCoinsReward = 0;

        ENGINE_JSON_RECORD(SerializedRecipeInfo, recipeType, defaultCoinsReward)
    };
    // The remote record of the coin rewards per dish kind.
    struct RecipeBookRecipeInfoSettings {
        std::optional<std::vector<SerializedRecipeInfo>> recipeInfos;

        static bool TryParse(std::string_view text, RecipeBookRecipeInfoSettings& out);
    };

    RecipeBook();

    const std::vector<RecipeInfo>& RecipesInfos() const { return recipesInfos; }
    float IncompatiblePairExistencePenalty() const { return incompatiblePairExistencePenalty; }
    float IncompatibleFoodDecorationExistencePenalty() const { return incompatibleFoodDecorationExistencePenalty; }
    const std::vector<FoodDecorationInfo>& FoodDecorationInfos() const { return foodDecorationInfos; }

    // The categories of the first template entry of the dish kind.
    bool TryGetIngredients(RecipeResultType type, std::vector<IngredientCategory>& ingredients) const;
    // The first template entry of the dish kind, or none.
    const RecipeInfo* FindRecipeInfo(RecipeResultType type) const;
    bool TryGetFridgeEventInfo(DayEventType type, FridgeEventInfo& eventInfo) const;
    // The first category, in the map's order, whose list holds the type.
    bool TryFindIngredientCategory(IngredientType ingredientType, IngredientCategory& category) const;
    bool AreCategoriesCompatible(IngredientCategory first, IngredientCategory second) const;
    // True when the new category goes with every used one (also for none used).
    bool AreNewCategoryCompatible(const std::vector<IngredientCategory>& usedCategories,
                                  IngredientCategory newCategory) const;
    // The categories of the types, in order of first appearance; types
    // without a category are skipped.
    std::vector<IngredientCategory> GetCategories(const std::vector<IngredientType>& ingredientTypes) const;
    // Every pair of distinct ingredients, in order of first appearance,
    // whose categories do not go together.
    std::vector<IngredientPair> FindIncompatiblePairs(const std::vector<IngredientType>& ingredients) const;
    bool TryGetUnsuitableIngredientInfo(LevelStageType levelStageType, UnsuitableIngredientInfo& info) const;

    // Replaces the mask and the unsuitable-ingredient rules when the record
    // holds both, with a mask of at least 14 by 14 and every rule with its
    // ingredients; otherwise nothing changes (with a warning).
    void ApplyRemotes(const RecipeBookSettings* settings);
    // Writes each entry's coins into the template of its dish kind; entries
    // of kinds the book does not list, or with negative coins, are skipped.
    void ApplyRemotes(const RecipeBookRecipeInfoSettings* settings);

    // Authoring aids: the settings and the coin records as JSON text in the
    // two text fields, and back through ApplyRemotes.
    void Serialize();
    void Deserialize();
    void SerializeRecipeBookRecipeInfoSettings();
    void DeserializeRecipeBookRecipeInfoSettings();

    // Each member is read on its own: one that is malformed is logged and
    // keeps its value. The mask and the rules go through the remote checks.
    void FromJson(const nlohmann::json& data) override;

    BoolMask categoriesCompatibilityMask;
    // Kept in authored order; an ingredient listed twice takes its first category.
    std::vector<CategoryIngredients> ingredientTypesByCategories;
    std::vector<RecipeInfo> recipesInfos;
    float incompatiblePairExistencePenalty = 0.4f;
    float incompatibleFoodDecorationExistencePenalty = 0.1f;
    std::vector<FoodDecorationInfo> foodDecorationInfos;
    std::vector<UnsuitableIngredientInfo> unsuitableIngredientInfos;
    std::vector<FridgeEventInfo> fridgeEventInfos;
    std::string recipeBookSettingsSerializedString;
    std::string recipeBookRecipeInfoSettingsSerializedString;
};

void to_json(nlohmann::json& j, const RecipeBook::RecipeInfo& info);
void from_json(const nlohmann::json& j, RecipeBook::RecipeInfo& info);
void to_json(nlohmann::json& j, const RecipeBook::RecipeBookSettings& settings);
void from_json(const nlohmann::json& j, RecipeBook::RecipeBookSettings& settings);
void to_json(nlohmann::json& j, const RecipeBook::RecipeBookRecipeInfoSettings& settings);
void from_json(const nlohmann::json& j, RecipeBook::RecipeBookRecipeInfoSettings& settings);

}  // namespace kitchen
