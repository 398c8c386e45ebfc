/*
 * The hot dish decoration stage: the shared decoration base is instantiated with
 * HotDishDecorationType, and this class adds just the stage kind.
 */
#pragma once

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/decorations/kinds/hot_dish_decoration_type.h"

namespace kitchen {

class HotDishDecorationRecipeStage : public BaseDecorationRecipeStage<HotDishDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::HotDishDecoration; }
};

}  // namespace kitchen
