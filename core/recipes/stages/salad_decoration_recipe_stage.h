/*
 * The salad decoration stage: the decoration base is instantiated with SaladDecorationType, which
 * the kebab's decoration stage uses as well.
 */
#pragma once

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/decorations/kinds/salad_decoration_type.h"

namespace kitchen {

class SaladDecorationRecipeStage : public BaseDecorationRecipeStage<SaladDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::SaladDecoration; }
};

}  // namespace kitchen
