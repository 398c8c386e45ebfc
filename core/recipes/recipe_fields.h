/*
 * Holds the public data of a recipe and answers interface calls from it: simple getters return a
 * field, and the penalty, reward and ingredient checks hand the fields to RecipeRules. Stage
 * access is left to derived classes such as Recipe, which also fills these fields from JSON.
 * Because nothing is cached, a changed field shows in the next answer.
 */
#pragma once

#include <string>
#include <vector>

#include "core/recipes/i_recipe.h"

namespace kitchen {

// What an authored template and a recipe generated from it both hold, and
// the answers of the recipe interface that come straight from it.
class RecipeFields : public IRecipe {
public:
    bool ShowRewardCustomer() const override { return showRewardCustomer; }
    std::string RecipeName() const override;
    RecipeResultType ResultType() const override { return resultType; }
    // Returns a reference to the member, so it is valid only while this object lives, and its
    // elements may go away when the list is replaced.
    const std::vector<RecipeIngredientInfo>& IngredientInfos() const override { return ingredientInfos; }
    const std::vector<IngredientCountInfo>& IngredientCountInfos() const override { return ingredientCountInfos; }
    ContentItem::ContentItemType UnlockedItem() const override { return unlockedItem; }
    bool ShowSurpriseBox() const override { return showSurpriseBox; }
    ::kitchen::LevelType LevelType() const override { return levelType; }

    float GetTotalPenalty(const std::vector<IngredientType>& usedIngredientTypes) const override;
    void GetResult(float levelResult, CustomerReactionType& customerReactionType, int& coinsReward) const override;
    int GetReward(CustomerReactionType customerReactionType) const override;
    void CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                int& correctIngredientsMissCount, int& incorrectIngredientsCount) const override;
    void CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                std::vector<IngredientType>& missedIngredients,
                                std::vector<IngredientType>& incorrectIngredients) const override;

    // Raw text as authored; RecipeName() returns the localised form, so the two are not
    // interchangeable when copying a recipe.
    std::string recipeName;
    bool showRewardCustomer = false;
    RecipeResultType resultType = RecipeResultType::None;
    std::vector<RecipeIngredientInfo> ingredientInfos;
    std::vector<IngredientCountInfo> ingredientCountInfos;
    // Used by GetTotalPenalty together with the field below. Both start at 0.1 but are set
    // separately.
    float correctIngredientMissPenalty = 0.1f;
    float incorrectIngredientPenalty = 0.1f;
    // Base for both GetResult and GetReward. On a template, RecipeBook::ApplyRemotes can overwrite
    // it through Recipe's setter.
    int defaultCoinsReward = 300;
    ContentItem::ContentItemType unlockedItem = ContentItem::ContentItemType::None;
    bool showSurpriseBox = false;
    ::kitchen::LevelType levelType = ::kitchen::LevelType::Default;
};

}  // namespace kitchen
