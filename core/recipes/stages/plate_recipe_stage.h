/*
 * The plate stage of a recipe; its kind is spelled PlateStage.
 */
#pragma once

#include "core/recipes/recipe_stage.h"

namespace kitchen {

class PlateRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::PlateStage; }
};

}  // namespace kitchen
