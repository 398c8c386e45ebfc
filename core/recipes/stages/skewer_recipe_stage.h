/*
 * The skewer stage of a recipe, a kind with no added fields.
 */
#pragma once

#include "core/recipes/recipe_stage.h"

namespace kitchen {

class SkewerRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Skewer; }
};

}  // namespace kitchen
