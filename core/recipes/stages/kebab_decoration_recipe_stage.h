#pragma once

#include "core/recipes/stages/base_decoration_recipe_stage.h"
#include "stations/serving/decorations/kinds/salad_decoration_type.h"

namespace kitchen {

// The kebab is decorated with the salad's decoration kinds.
class KebabDecorationRecipeStage : public BaseDecorationRecipeStage<SaladDecorationType> {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::KebabDecoration; }
};

}  // namespace kitchen
