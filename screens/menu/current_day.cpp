/*
 * Fills a CurrentDay from the recipe manager, then looks up the event by the day set's type;
 * without a set, event stays null.
 */
#include "screens/menu/current_day.h"

#include "core/recipes/recipe_manager.h"

namespace kitchen {

CurrentDay CurrentDay::Get(bool withRecipe) {
    CurrentDay day;
    RecipeManager::Instance()->CalculateCurrentRecipeData(day.index, day.set, day.recipe, withRecipe);
    if (day.set) DayRecipeManager::Instance()->TryGetDayEvent(day.set->DayEventType(), day.event);
    return day;
}

}  // namespace kitchen
