#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/recipes/fridge_recipe_stage_new.h"
#include "core/recipes/i_recipe.h"

namespace kitchen {

class Recipe;

// A recipe generated from a template for one recipe slot; what a level plays.
class RecipeNew : public IRecipe {
public:
    bool ShowRewardCustomer() const override { return showRewardCustomer; }
    bool ShowRewardIngredients() const override { return showRewardIngredients; }
    std::string RecipeName() const override;
    std::vector<std::shared_ptr<IRecipeStage>> Stages() const override { return stages; }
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

    // The ingredient that the level opens for the player.
    IngredientType UnlockIngredient() const { return unlockIngredient; }
    // The seed of the slot the recipe was generated from.
    int RecipeID() const { return recipeID; }

    // Takes the template's stages (its authored fridge replaced by an empty
    // placeholder at the front, for the generator to fill) and a copy of its
    // reward ladder.
    void Initialize(const Recipe& recipeTemplate, int id);
    // A generated recipe builds no fridge of its own.
    std::shared_ptr<FridgeRecipeStageNew> CreateFridge() const { return nullptr; }

    std::string recipeName;
    IngredientType unlockIngredient = IngredientType::None;
    bool showRewardCustomer = false;
    bool showRewardIngredients = false;
    RecipeResultType resultType = RecipeResultType::None;
    std::vector<RecipeIngredientInfo> ingredientInfos;
    std::vector<IngredientCountInfo> ingredientCountInfos;
    float correctIngredientMissPenalty = 0.1f;
    float incorrectIngredientPenalty = 0.1f;
    int defaultCoinsReward = 300;
    ContentItem::ContentItemType unlockedItem = ContentItem::ContentItemType::None;
    bool showSurpriseBox = false;
    ::kitchen::LevelType levelType = ::kitchen::LevelType::Default;
    // An empty entry is the fridge placeholder while the recipe is generated.
    std::vector<std::shared_ptr<IRecipeStage>> stages;
    int recipeID = 0;
};

}  // namespace kitchen
