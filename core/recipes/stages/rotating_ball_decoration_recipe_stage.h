/*
 * The rotating ball decoration stage: the shared decoration base is instantiated with
 * RotatingBallDecorationType, and this class adds just the stage kind.
 */
#pragma once

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/decorations/kinds/rotating_ball_decoration_type.h"

namespace kitchen {

class RotatingBallDecorationRecipeStage : public BaseDecorationRecipeStage<RotatingBallDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::RotatingBallDecoration; }
};

}  // namespace kitchen
