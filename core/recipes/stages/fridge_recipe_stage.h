#pragma once

#include <vector>

#include "core/recipes/fridge_container_data.h"
#include "core/recipes/recipe_stage.h"
#include "stations/ingredients/fridge/kinds/fridge_opening_type.h"

namespace kitchen {

// The authored fridge of a template. A level never plays it: the generator
// puts a fridge built from the player's ingredients in its place.
class FridgeRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Fridge; }

    std::vector<FridgeContainerData> fridgeContainerDatas;
    FridgeOpeningType fridgeOpeningType = FridgeOpeningType::ThreeRows;
    RECIPE_STAGE_FIELDS(RecipeStage, fridgeContainerDatas, fridgeOpeningType)
};

}  // namespace kitchen
