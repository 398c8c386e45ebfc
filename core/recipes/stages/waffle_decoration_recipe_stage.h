/*
 * The waffle decoration stage: the shared decoration base is instantiated with
 * WaffleDecorationType, and this class adds just the stage kind.
 */
#pragma once

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/decorations/kinds/waffle_decoration_type.h"

namespace kitchen {

class WaffleDecorationRecipeStage : public BaseDecorationRecipeStage<WaffleDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::WaffleDecoration; }
};

}  // namespace kitchen
