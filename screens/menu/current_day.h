#pragma once

#include <memory>

#include "core/day/day_recipe_manager.h"
#include "core/recipes/i_recipe.h"
#include "core/recipes/recipe_day_set.h"

namespace kitchen {

// The day of the current level number as the recipe schedule gives it: its
// index, its set, the recipe (only when asked for, since generating it
// re-seeds the global generator) and the day's event record, if any.
struct CurrentDay {
    int index = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    const DayEventInfo* event = nullptr;

    static CurrentDay Get(bool withRecipe);
    // The recipe's place in its day; -1 without a recipe.
    int Position() const { return set && recipe ? set->IndexOf(recipe.get()) : -1; }
    bool IsFirstOrder() const { return Position() == 0; }
    bool IsLastOrder() const { return set && recipe && Position() + 1 == set->RecipesCount(); }
};

}  // namespace kitchen
