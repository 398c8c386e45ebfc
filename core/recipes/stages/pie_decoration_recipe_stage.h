/*
 * The pie decoration stage: the shared decoration base is instantiated with PieDecorationType, and
 * this class adds just the stage kind.
 */
#pragma once

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/decorations/kinds/pie_decoration_type.h"

namespace kitchen {

class PieDecorationRecipeStage : public BaseDecorationRecipeStage<PieDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::PieDecoration; }
};

}  // namespace kitchen
