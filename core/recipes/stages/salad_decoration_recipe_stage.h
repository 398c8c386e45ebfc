#pragma once

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/food_decoration_types.h"

namespace kitchen {

class SaladDecorationRecipeStage : public BaseDecorationRecipeStage<SaladDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::SaladDecoration; }
};

}  // namespace kitchen
