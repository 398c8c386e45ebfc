#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/recipes/i_recipe.h"
#include "core/recipes/recipe_stage.h"
#include "engine/core/scriptable_object.h"

namespace kitchen {

// The authored template of one dish kind: its stages with their assets and
// the default numbers. Levels never play a template; they play recipes
// generated from it.
class Recipe : public engine::ScriptableObject, public IRecipe {
public:
    bool ShowRewardCustomer() const override { return showRewardCustomer; }
    // A template never sends the ingredient-reward customer.
    bool ShowRewardIngredients() const override { return false; }
    std::string RecipeName() const override;
    // A new list each time, over the shared stage assets.
    std::vector<std::shared_ptr<IRecipeStage>> Stages() const override;
    RecipeResultType ResultType() const override { return resultType; }
    const std::vector<RecipeIngredientInfo>& IngredientInfos() const override { return ingredientInfos; }
    const std::vector<IngredientCountInfo>& IngredientCountInfos() const override { return ingredientCountInfos; }
    ContentItem::ContentItemType UnlockedItem() const override { return unlockedItem; }
    bool ShowSurpriseBox() const override { return showSurpriseBox; }
    ::kitchen::LevelType LevelType() const override { return levelType; }

    bool TryGetStage(int index, std::shared_ptr<IRecipeStage>& stage) const override;
    float GetTotalPenalty(const std::vector<IngredientType>& usedIngredientTypes) const override;
    void GetResult(float levelResult, CustomerReactionType& customerReactionType, int& coinsReward) const override;
    int GetReward(CustomerReactionType customerReactionType) const override;
    void CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                int& correctIngredientsMissCount, int& incorrectIngredientsCount) const override;
    void CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                std::vector<IngredientType>& missedIngredients,
                                std::vector<IngredientType>& incorrectIngredients) const override;

    float CorrectIngredientMissPenalty() const { return correctIngredientMissPenalty; }
    void SetCorrectIngredientMissPenalty(float value) { correctIngredientMissPenalty = value; }
    float IncorrectIngredientPenalty() const { return incorrectIngredientPenalty; }
    void SetIncorrectIngredientPenalty(float value) { incorrectIngredientPenalty = value; }
    int DefaultCoinsReward() const { return defaultCoinsReward; }
    void SetDefaultCoinsReward(int value) { defaultCoinsReward = value; }
    // The stage assets themselves, in level order.
    const std::vector<std::shared_ptr<RecipeStage>>& StageAssets() const { return stages; }

    // Reads the template; on a malformed member throws before changing anything.
    void FromJson(const nlohmann::json& data) override;

    std::string recipeName;
    bool showRewardCustomer = false;
    RecipeResultType resultType = RecipeResultType::None;
    std::vector<RecipeIngredientInfo> ingredientInfos;
    std::vector<IngredientCountInfo> ingredientCountInfos;
    float correctIngredientMissPenalty = 0.1f;
    float incorrectIngredientPenalty = 0.1f;
    int defaultCoinsReward = 300;
    ContentItem::ContentItemType unlockedItem = ContentItem::ContentItemType::None;
    bool showSurpriseBox = false;
    ::kitchen::LevelType levelType = ::kitchen::LevelType::Default;
    std::vector<std::shared_ptr<RecipeStage>> stages;
};

}  // namespace kitchen
