/*
 * Turns a template into the recipe of one slot, with an empty front stage entry if the template
 * has a fridge.
 */
#include "core/recipes/recipe_new.h"

#include <algorithm>

#include "core/recipes/recipe.h"
#include "foundation/utilities/deep_copy.h"

namespace kitchen {

bool RecipeNew::TryGetStage(int index, std::shared_ptr<IRecipeStage>& stage) const {
    return RecipeRules::TryGetStage(stages, index, stage);
}

void RecipeNew::Initialize(const Recipe& recipeTemplate, int id) {
    recipeID = id;
    stages = recipeTemplate.Stages();
    const auto fridge = std::find_if(stages.begin(), stages.end(), [](const std::shared_ptr<IRecipeStage>& s) {
        return s && s->CurrentLevelStageType() == LevelStageType::Fridge;
    });
    // Only the first fridge goes: board, fridge, pan becomes empty, board, pan. Without a fridge
    // no empty entry is added.
    if (fridge != stages.end()) {
        stages.erase(fridge);
        stages.insert(stages.begin(), nullptr);
    }
    ingredientCountInfos = DeepCopy::List(recipeTemplate.ingredientCountInfos);
}

}  // namespace kitchen
