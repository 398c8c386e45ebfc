#pragma once

#include <memory>

#include "core/recipes/day_event_type.h"
#include "core/recipes/i_recipe.h"
#include "world/customers/kinds/customer_type.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// One in-game day of the recipe schedule: its customers, event, hub and
// recipe slots.
class IRecipeDaySet {
public:
    virtual ~IRecipeDaySet() = default;
    virtual int RecipesCount() const = 0;
    virtual ::kitchen::DayEventType DayEventType() const = 0;
    virtual ::kitchen::CustomerType CustomerType() const = 0;
    virtual ::kitchen::HubType HubType() const = 0;
    // The generated recipe of a slot; none outside the day's slots.
    virtual std::shared_ptr<IRecipe> GetRecipe(int index) const = 0;
    // The slot a recipe of this day was generated from; 0 when unknown.
    virtual int IndexOf(const IRecipe* recipe) const = 0;
};

// A source of recipes: maps a recipe index to its day, its day set and,
// on request, its generated recipe.
class IRecipeManagerData {
public:
    virtual ~IRecipeManagerData() = default;
    virtual std::shared_ptr<IRecipe> GetCurrentRecipe(const IRecipeDaySet*& recipeSet, int& day) const = 0;
    virtual void CalculateRecipeData(int index, int& day, const IRecipeDaySet*& recipeSet,
                                     std::shared_ptr<IRecipe>& recipe, bool getRecipe) const = 0;
    // The recipes of the block of daysCount days that holds the current day,
    // and the place of the current recipe among them.
    virtual std::vector<std::shared_ptr<IRecipe>> GetRecipes(int daysCount, int& currentRecipeIndex) const = 0;
    virtual const IRecipeDaySet* GetRecipeDaySet(int dayIndex) const = 0;
};

}  // namespace kitchen
