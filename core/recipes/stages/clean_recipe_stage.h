/*
 * Recipe stage that reports type Clean and adds no data fields.
 */
#pragma once

#include "core/recipes/recipe_stage.h"

namespace kitchen {

class CleanRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Clean; }
};

}  // namespace kitchen
