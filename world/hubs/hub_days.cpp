/*
 * Asks the recipe manager for the data of the player's current level and passes on the day index
 * alone; the day set and recipe are dropped.
 */
#include "world/hubs/hub_days.h"

#include <memory>

#include "core/recipes/recipe_manager.h"
#include "economy/statistics/statistics_manager.h"

namespace kitchen {

int CurrentHubDayIndex(bool generate) {
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    RecipeManager::Instance()->CalculateRecipeData(StatisticsManager::Instance()->CurrentLevelNumber().Value(), day,
                                                   set, recipe, generate);
    return day;
}

}  // namespace kitchen
