#include "core/recipes/recipe_new.h"

#include <algorithm>

#include "core/recipes/recipe.h"
#include "foundation/utilities/deep_copy.h"

namespace kitchen {

std::string RecipeNew::RecipeName() const { return RecipeRules::LocalizedName(recipeName); }

bool RecipeNew::TryGetStage(int index, std::shared_ptr<IRecipeStage>& stage) const {
    return RecipeRules::TryGetStage(stages, index, stage);
}

float RecipeNew::GetTotalPenalty(const std::vector<IngredientType>& usedIngredientTypes) const {
    return RecipeRules::TotalPenalty(ingredientInfos, usedIngredientTypes, correctIngredientMissPenalty,
                                     incorrectIngredientPenalty);
}

void RecipeNew::GetResult(float levelResult, CustomerReactionType& customerReactionType, int& coinsReward) const {
    RecipeRules::GetResult(levelResult, defaultCoinsReward, customerReactionType, coinsReward);
}

int RecipeNew::GetReward(CustomerReactionType customerReactionType) const {
    return RecipeRules::GetReward(customerReactionType, defaultCoinsReward);
}

void RecipeNew::CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                       int& correctIngredientsMissCount, int& incorrectIngredientsCount) const {
    RecipeRules::CountIngredients(ingredientInfos, usedIngredientTypes, correctIngredientsMissCount,
                                  incorrectIngredientsCount);
}

void RecipeNew::CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                       std::vector<IngredientType>& missedIngredients,
                                       std::vector<IngredientType>& incorrectIngredients) const {
    RecipeRules::ListIngredients(ingredientInfos, usedIngredientTypes, missedIngredients, incorrectIngredients);
}

void RecipeNew::Initialize(const Recipe& recipeTemplate, int id) {
    recipeID = id;
    stages = recipeTemplate.Stages();
    const auto fridge = std::find_if(stages.begin(), stages.end(), [](const std::shared_ptr<IRecipeStage>& s) {
        return s && s->CurrentLevelStageType() == LevelStageType::Fridge;
    });
    if (fridge != stages.end()) {
        stages.erase(fridge);
        stages.insert(stages.begin(), nullptr);
    }
    ingredientCountInfos = DeepCopy::List(recipeTemplate.ingredientCountInfos);
}

}  // namespace kitchen
