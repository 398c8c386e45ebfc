#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/recipes/i_recipe.h"

namespace kitchen {

// A choice of dishes for one slot (the boss orders). Every recipe operation
// answers for the selected recipe; the selection is shared by all selective
// recipes, so the player's choice survives the recipe being generated again.
class SelectiveRecipe : public IRecipe {
public:
    explicit SelectiveRecipe(std::vector<std::shared_ptr<IRecipe>> recipes) : recipes_(std::move(recipes)) {}

    const std::vector<std::shared_ptr<IRecipe>>& Recipes() const { return recipes_; }
    // The selected recipe, the shared selection clamped to this choice;
    // none when it is empty.
    IRecipe* CurrentRecipe() const;
    // Selects the recipe's place in Recipes, or the first place when it is not there.
    void SelectRecipe(const IRecipe* recipe);

    bool ShowRewardCustomer() const override;
    bool ShowRewardIngredients() const override;
    std::string RecipeName() const override;
    std::vector<std::shared_ptr<IRecipeStage>> Stages() const override;
    RecipeResultType ResultType() const override;
    const std::vector<RecipeIngredientInfo>& IngredientInfos() const override;
    const std::vector<IngredientCountInfo>& IngredientCountInfos() const override;
    ContentItem::ContentItemType UnlockedItem() const override;
    bool ShowSurpriseBox() const override;
    ::kitchen::LevelType LevelType() const override;

    bool TryGetStage(int index, std::shared_ptr<IRecipeStage>& stage) const override;
    float GetTotalPenalty(const std::vector<IngredientType>& usedIngredientTypes) const override;
    void GetResult(float levelResult, CustomerReactionType& customerReactionType, int& coinsReward) const override;
    int GetReward(CustomerReactionType customerReactionType) const override;
    void CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                int& correctIngredientsMissCount, int& incorrectIngredientsCount) const override;
    void CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                std::vector<IngredientType>& missedIngredients,
                                std::vector<IngredientType>& incorrectIngredients) const override;

private:
    static inline int selectedIndex = 0;
    std::vector<std::shared_ptr<IRecipe>> recipes_;
};

}  // namespace kitchen
