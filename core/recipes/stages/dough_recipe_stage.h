/*
 * The dough stage of a recipe: it reports the Dough kind and carries a drop count, 100 unless set.
 */
#pragma once

#include "core/recipes/recipe_stage.h"

namespace kitchen {

class DoughRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Dough; }

    int dropsCount = 100;
    RECIPE_STAGE_FIELDS(RecipeStage, dropsCount)
};

}  // namespace kitchen
