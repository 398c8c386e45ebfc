#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "core/recipes/level_type.h"
#include "core/recipes/recipe_ingredient_info.h"
#include "core/recipes/recipe_result_type.h"
#include "core/recipes/recipe_stage.h"
#include "world/content/kinds/content_item.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// A recipe as every consumer sees it: what a customer orders and what a
// level cooks. Authored templates, generated recipes and choices of dishes
// all answer through it.
class IRecipe {
public:
    virtual ~IRecipe() = default;

    virtual bool ShowRewardCustomer() const = 0;
    virtual bool ShowRewardIngredients() const = 0;
    // The localised dish name.
    virtual std::string RecipeName() const = 0;
    // The stages in level order.
    virtual std::vector<std::shared_ptr<IRecipeStage>> Stages() const = 0;
    virtual RecipeResultType ResultType() const = 0;
    virtual const std::vector<RecipeIngredientInfo>& IngredientInfos() const = 0;
    virtual const std::vector<IngredientCountInfo>& IngredientCountInfos() const = 0;
    virtual ContentItem::ContentItemType UnlockedItem() const = 0;
    virtual bool ShowSurpriseBox() const = 0;
    virtual ::kitchen::LevelType LevelType() const = 0;

    // The stage at index; false and no stage outside 0 .. stages - 1.
    virtual bool TryGetStage(int index, std::shared_ptr<IRecipeStage>& stage) const = 0;
    // Penalty per missing correct ingredient plus penalty per incorrect one used.
    virtual float GetTotalPenalty(const std::vector<IngredientType>& usedIngredientTypes) const = 0;
    // The customer's reaction and the coins for a final level result.
    virtual void GetResult(float levelResult, CustomerReactionType& customerReactionType, int& coinsReward) const = 0;
    // The coins of the tier of a reaction.
    virtual int GetReward(CustomerReactionType customerReactionType) const = 0;
    // How many correct ingredients are missing and how many incorrect ones were used.
    virtual void CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                        int& correctIngredientsMissCount, int& incorrectIngredientsCount) const = 0;
    // Which correct ingredients are missing and which incorrect ones were used.
    virtual void CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                        std::vector<IngredientType>& missedIngredients,
                                        std::vector<IngredientType>& incorrectIngredients) const = 0;
};

// The ingredient, penalty and coin rules shared by the recipe classes.
struct RecipeRules {
    RecipeRules() = delete;

    static void CountIngredients(const std::vector<RecipeIngredientInfo>& infos,
                                 const std::vector<IngredientType>& used, int& correctMissCount,
                                 int& incorrectCount);
    static void ListIngredients(const std::vector<RecipeIngredientInfo>& infos,
                                const std::vector<IngredientType>& used, std::vector<IngredientType>& missed,
                                std::vector<IngredientType>& incorrect);
    static float TotalPenalty(const std::vector<RecipeIngredientInfo>& infos, const std::vector<IngredientType>& used,
                              float correctMissPenalty, float incorrectPenalty);
    // The ceiling of multiplier times coins, multiplied in single precision
    // (1.1 x 300 pays 330).
    static int TierCoins(float multiplier, int defaultCoinsReward);
    // The tier of the result from the result settings; no tier gives no
    // reaction and no coins.
    static void GetResult(float levelResult, int defaultCoinsReward, CustomerReactionType& reaction, int& coins);
    // The coins of the first tier of the reaction; 0, with an error, when
    // the reaction has no tier.
    static int GetReward(CustomerReactionType reaction, int defaultCoinsReward);
    static bool TryGetStage(const std::vector<std::shared_ptr<IRecipeStage>>& stages, int index,
                            std::shared_ptr<IRecipeStage>& stage);
    // The SDK's text of a name key.
    static std::string LocalizedName(const std::string& key);
};

}  // namespace kitchen
