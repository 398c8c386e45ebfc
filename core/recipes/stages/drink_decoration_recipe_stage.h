#pragma once

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/food_decoration_types.h"

namespace kitchen {

class DrinkDecorationRecipeStage : public BaseDecorationRecipeStage<DrinkDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::DrinkDecoration; }
};

}  // namespace kitchen
