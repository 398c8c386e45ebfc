#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/recipes/fridge_container_data.h"
#include "core/recipes/recipe_stage.h"
#include "engine/util/json.h"
#include "stations/ingredients/fridge/kinds/fridge_opening_type.h"

namespace kitchen {

// A recipe stage built at run time rather than authored.
class RecipeStageNew : public IRecipeStage {
public:
    float MisconductPenalty() const override { return misconductPenalty; }
    LevelStageType CurrentLevelStageType() const override { return currentLevelStageType; }

    float misconductPenalty = 0.0f;
    LevelStageType currentLevelStageType = LevelStageType::None;
};

// The fridge a generated recipe plays: its compartments page by page.
class FridgeRecipeStageNew : public RecipeStageNew {
public:
    // The pages, each a list of placed compartments.
    std::vector<std::vector<FridgeContainerData>> fridgeContainersDatas;
    // One flat list of compartments.
    std::vector<FridgeContainerData> fridgeContainerDatas;
    FridgeOpeningType fridgeOpeningType = FridgeOpeningType::None;
};

// The JSON form of a fridge stage.
struct FridgeRecipeStageData {
    float misconductPenalty = 0.0f;
    LevelStageType currentLevelStageType = LevelStageType::None;
    std::vector<FridgeContainerData> fridgeContainerDatas;
    FridgeOpeningType fridgeOpeningType = FridgeOpeningType::ThreeRows;

    // A stage with the four fields of the text (the flat list, no pages);
    // none, with a warning, when the text does not parse.
    static std::shared_ptr<FridgeRecipeStageNew> Create(std::string_view jsonString);

    ENGINE_JSON_RECORD(FridgeRecipeStageData, misconductPenalty, currentLevelStageType, fridgeContainerDatas,
                       fridgeOpeningType)
};

}  // namespace kitchen
