/*
 * Fills recipe stages from JSON records, one key per member under the member's own name. Each
 * derived FromJson here first runs RecipeStage::FromJson for the shared penalty, then reads the
 * fields of its own class. Two nested record types also have writers here, and the keys they write
 * must stay equal to the keys their readers ask for.
 */
#include "core/recipes/recipe_stages.h"

#include "core/recipes/recipe_json.h"

namespace kitchen {

using recipe_json::Read;

void RecipeStage::FromJson(const nlohmann::json& data) { Read(data, "misconductPenalty", misconductPenalty); }

// Without the base call the record's misconductPenalty would be ignored. spawnObjects is not read
// here; it stays false after loading until SetSpawnObjects changes it.
void CuttingBoardRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "ingredientsInfos", ingredientsInfos);
    Read(data, "maxIngredientsCount", maxIngredientsCount);
    Read(data, "cuttingProgressInfos", cuttingProgressInfos);
}

void FryingPanRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "finishDelay", finishDelay);
    // The three flags do not steer the reading: the event links below are read whatever the flags
    // hold.
    Read(data, "useQuickTimeEventsPairs", useQuickTimeEventsPairs);
    Read(data, "useMultiReleaseInTimeEventPairs", useMultiReleaseInTimeEventPairs);
    Read(data, "useNewQTE", useNewQTE);
    Read(data, "nonPerfectQtePenalty", nonPerfectQtePenalty);
    Read(data, "perfectQteReward", perfectQteReward);
    Read(data, "quickTimeEvents", quickTimeEvents);
    Read(data, "quickTimeEventsPairs", quickTimeEventsPairs);
    Read(data, "multiReleaseInTimeEvents", multiReleaseInTimeEvents);
    Read(data, "panControllerStrategyInfo", panControllerStrategyInfo);
}

void BlenderRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "resultBlendColor", resultBlendColor);
    Read(data, "resultBlendTransparency", resultBlendTransparency);
    Read(data, "finishDelay", finishDelay);
    Read(data, "releaseInTimeEvents", releaseInTimeEvents);
    Read(data, "nonPerfectQtePenalty", nonPerfectQtePenalty);
    Read(data, "perfectQteReward", perfectQteReward);
}

void GlassRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "resultBlendColor", resultBlendColor);
    Read(data, "resultBlendTransparency", resultBlendTransparency);
    Read(data, "blendSeconds", blendSeconds);
}

// Reads the authored fridge like any other stage, although RecipeNew::Initialize later takes the
// first one out of the recipe's list.
void FridgeRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "fridgeContainerDatas", fridgeContainerDatas);
    Read(data, "fridgeOpeningType", fridgeOpeningType);
}

void DoughRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "dropsCount", dropsCount);
}

void BakerRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "finishDelay", finishDelay);
    Read(data, "releaseInTimeEvents", releaseInTimeEvents);
    Read(data, "nonPerfectQtePenalty", nonPerfectQtePenalty);
    Read(data, "perfectQteReward", perfectQteReward);
}

void WafflemakerRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "waffleType", waffleType);
    Read(data, "dropsCount", dropsCount);
    Read(data, "bakeWaffleDuration", bakeWaffleDuration);
}

// The JSON library finds this function by argument-dependent lookup, so it must stay in the
// namespace of MaterialProperties. Colours are turned into JSON by value_json::Write. The
// assignment replaces whatever j held before.
void to_json(nlohmann::json& j, const MaterialProperties& value) {
    j = nlohmann::json{{"shadowColor", value_json::Write(value.shadowColor)},
                       {"shadeColor", value_json::Write(value.shadeColor)},
                       {"variationColor", value_json::Write(value.variationColor)},
                       {"tintColor", value_json::Write(value.tintColor)}};
}

void from_json(const nlohmann::json& j, MaterialProperties& value) {
    Read(j, "shadowColor", value.shadowColor);
    Read(j, "shadeColor", value.shadeColor);
    Read(j, "variationColor", value.variationColor);
    Read(j, "tintColor", value.tintColor);
}

void BeadSortRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "finishDelay", finishDelay);
    Read(data, "ingredients", ingredients);
    Read(data, "settings", settings);
}

// Only the colour goes through value_json::Write; the other members use their own JSON
// conversions. A member added to the struct needs a line both here and in the reader below, or it
// is lost when a written tap is read back.
void to_json(nlohmann::json& j, const DrinkMachinePartDesc& value) {
    j = nlohmann::json{{"machinePartType", value.machinePartType},
                       {"color", value_json::Write(value.color)},
                       {"transparency", value.transparency},
                       {"fillingDuration", value.fillingDuration},
                       {"fillingCurve", value.fillingCurve}};
}

void from_json(const nlohmann::json& j, DrinkMachinePartDesc& value) {
    Read(j, "machinePartType", value.machinePartType);
    Read(j, "color", value.color);
    Read(j, "transparency", value.transparency);
    Read(j, "fillingDuration", value.fillingDuration);
    Read(j, "fillingCurve", value.fillingCurve);
}

// The taps come as one list under a single key, with the entries in the form that the pair of
// functions above defines.
void DrinkRecipeStage::FromJson(const nlohmann::json& data) {
    RecipeStage::FromJson(data);
    Read(data, "drinkMachinePartsDescs", drinkMachinePartsDescs);
}

}  // namespace kitchen
