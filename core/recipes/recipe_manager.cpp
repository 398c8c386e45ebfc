/*
 * Gives the game one access point to recipes by forwarding each query to the schedule held in
 * randomData, which generates its answers. The rest guards how that schedule is replaced: a remote
 * record, the authoring string and the settings JSON all pass through ApplyRemotes, which refuses
 * a record with a fault before anything is overwritten. After a replacement, Initialize must have
 * run before recipes are asked for.
 */
#include "core/recipes/recipe_manager.h"

#include <exception>

#include "core/progress/player_progress.h"
#include "core/recipes/recipe_json.h"
#include "engine/util/log.h"

namespace kitchen {

int RecipeManager::CurrentRecipeIndex() { return PlayerProgress::CurrentLevelNumber(); }

std::shared_ptr<IRecipe> RecipeManager::GetCurrentRecipe(const IRecipeDaySet*& recipeSet, int& day) const {
    return randomData.GetCurrentRecipe(recipeSet, day);
}

void RecipeManager::CalculateCurrentRecipeData(int& day, const IRecipeDaySet*& recipeSet,
                                               std::shared_ptr<IRecipe>& recipe, bool getRecipe) const {
    randomData.CalculateRecipeData(CurrentRecipeIndex(), day, recipeSet, recipe, getRecipe);
}

void RecipeManager::CalculateRecipeData(int index, int& day, const IRecipeDaySet*& recipeSet,
                                        std::shared_ptr<IRecipe>& recipe, bool getRecipe) const {
    randomData.CalculateRecipeData(index, day, recipeSet, recipe, getRecipe);
}

std::vector<std::shared_ptr<IRecipe>> RecipeManager::GetRecipes(int daysCount, int& currentRecipeIndex) const {
    return randomData.GetRecipes(daysCount, currentRecipeIndex);
}

const IRecipeDaySet* RecipeManager::GetRecipeDaySet(int dayIndex) const {
    return randomData.GetRecipeDaySet(dayIndex);
}

void RecipeManager::ApplyRemotes(const RecipeManagerRandomData* recipeManagerRandomData) {
    if (!recipeManagerRandomData) return;
    const std::string fault = recipeManagerRandomData->FindScheduleFault();
    if (!fault.empty()) {
        engine::Log::Warning("RecipeManagerRandomData is not taken: " + fault + "; the schedule stays");
        return;
    }
    // The day sets point back at the schedule that owns them. The source may be a local record, as
    // in DeserializeRandomRecipes, so the copy's sets have to point at randomData before that
    // record goes.
    randomData = *recipeManagerRandomData;
    randomData.Initialize();
}

void RecipeManager::SerializeRandomRecipes() {
    randomData.OptimizeBeforeSerialization();
    randomDataSerializedString = engine::json::ToJson(randomData);
}

void RecipeManager::DeserializeRandomRecipes() {
    RecipeManagerRandomData record;
    if (RecipeManagerRandomData::TryParse(randomDataSerializedString, record)) ApplyRemotes(&record);
}

// Each member is read in a try block of its own, so a malformed one does not keep the next from
// being read. The schedule is parsed into a local first and reaches randomData through the checks
// of ApplyRemotes.
void RecipeManager::FromJson(const nlohmann::json& data) {
    try {
        RecipeManagerRandomData schedule;
        bool present = false;
        if (const auto it = data.find("randomData"); it != data.end() && !it->is_null()) {
            schedule = it->get<RecipeManagerRandomData>();
            present = true;
        }
        if (present) ApplyRemotes(&schedule);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("RecipeManager: randomData is malformed (") + e.what() +
                             "); the schedule stays");
    }
    try {
        recipe_json::Read(data, "fridgeData", fridgeData);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("RecipeManager: fridgeData is malformed (") + e.what() +
                             "); the page layouts stay");
    }
    try {
        recipe_json::Read(data, "randomDataSerializedString", randomDataSerializedString);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("RecipeManager: randomDataSerializedString is malformed (") + e.what() + ")");
    }
    // Runs whether or not a schedule was taken. Repeating it changes nothing, because seeds and
    // owners follow from randomSeed and the slots' positions.
    randomData.Initialize();
}

}  // namespace kitchen
