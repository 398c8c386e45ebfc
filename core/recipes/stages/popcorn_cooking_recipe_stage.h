/*
 * The popcorn cooking stage of a recipe, a kind with no added fields.
 */
#pragma once

#include "core/recipes/recipe_stage.h"

namespace kitchen {

class PopcornCookingRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::PopcornCooking; }
};

}  // namespace kitchen
