/*
 * The drink decoration stage: the shared decoration base is instantiated with DrinkDecorationType,
 * and this class adds just the stage kind.
 */
#pragma once

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/decorations/kinds/drink_decoration_type.h"

namespace kitchen {

class DrinkDecorationRecipeStage : public BaseDecorationRecipeStage<DrinkDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::DrinkDecoration; }
};

}  // namespace kitchen
