/*
 * The glass stage of a recipe: it carries the blend's final colour, its transparency and its
 * length, 4 seconds unless set.
 */
#pragma once

#include "core/recipes/recipe_stage.h"
#include "engine/util/math.h"

namespace kitchen {

class GlassRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Glass; }

    engine::Color resultBlendColor = engine::Color::White;
    float resultBlendTransparency = 0.0f;
    float blendSeconds = 4.0f;
    RECIPE_STAGE_FIELDS(RecipeStage, resultBlendColor, resultBlendTransparency, blendSeconds)
};

}  // namespace kitchen
