/*
 * Builds a run-time fridge stage from JSON text, parsing into a plain record first so that a
 * failed parse never yields a half-filled stage.
 */
#include "core/recipes/fridge_recipe_stage_new.h"

#include <string>

#include "engine/util/log.h"

namespace kitchen {

std::shared_ptr<FridgeRecipeStageNew> FridgeRecipeStageData::Create(std::string_view jsonString) {
    FridgeRecipeStageData data;
    std::string error;
    if (!engine::json::FromJson(jsonString, data, &error)) {
        engine::Log::Warning("FridgeRecipeStageData does not parse (" + error + "); no fridge stage");
        return nullptr;
    }
    auto stage = std::make_shared<FridgeRecipeStageNew>();
    stage->misconductPenalty = data.misconductPenalty;
    stage->currentLevelStageType = data.currentLevelStageType;
    // Moved, as the record is discarded on return. The page list fridgeContainersDatas stays
    // empty.
    stage->fridgeContainerDatas = std::move(data.fridgeContainerDatas);
    stage->fridgeOpeningType = data.fridgeOpeningType;
    return stage;
}

}  // namespace kitchen
