/*
 * Recipe stage that reports type Bowl and adds no data fields.
 */
#pragma once

#include "core/recipes/recipe_stage.h"

namespace kitchen {

class BowlRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Bowl; }
};

}  // namespace kitchen
