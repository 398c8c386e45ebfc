/*
 * The wafflemaker stage of a recipe: it carries the waffle's type, a drop count and a baking
 * duration, with defaults for a recipe that sets none.
 */
#pragma once

#include "core/recipes/recipe_stage.h"
#include "stations/cooking/kinds/waffle_type.h"

namespace kitchen {

class WafflemakerRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Wafflemaker; }

    WaffleType waffleType = WaffleType::Default;
    int dropsCount = 100;
    float bakeWaffleDuration = 5.0f;
    RECIPE_STAGE_FIELDS(RecipeStage, waffleType, dropsCount, bakeWaffleDuration)
};

}  // namespace kitchen
