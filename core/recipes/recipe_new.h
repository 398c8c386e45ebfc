#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/recipes/fridge_recipe_stage_new.h"
#include "core/recipes/recipe_fields.h"

namespace kitchen {

class Recipe;

// A recipe generated from a template for one recipe slot; what a level plays.
class RecipeNew : public RecipeFields {
public:
    bool ShowRewardIngredients() const override { return showRewardIngredients; }
    std::vector<std::shared_ptr<IRecipeStage>> Stages() const override { return stages; }
    bool TryGetStage(int index, std::shared_ptr<IRecipeStage>& stage) const override;

    // The ingredient that the level opens for the player.
    IngredientType UnlockIngredient() const { return unlockIngredient; }
    // The seed of the slot the recipe was generated from.
    int RecipeID() const { return recipeID; }

    // Takes the template's stages (its authored fridge replaced by an empty
    // placeholder at the front, for the generator to fill) and a copy of its
    // reward ladder.
    void Initialize(const Recipe& recipeTemplate, int id);

    IngredientType unlockIngredient = IngredientType::None;
    bool showRewardIngredients = false;
    // An empty entry is the fridge placeholder while the recipe is generated.
    std::vector<std::shared_ptr<IRecipeStage>> stages;
    int recipeID = 0;
};

}  // namespace kitchen
