/*
 * Passes the recipe interface's calculations on to RecipeRules, supplying the fields stored in
 * this object, so the arithmetic is kept out of this class.
 */
#include "core/recipes/recipe_fields.h"

namespace kitchen {

// The stored text goes through LocalizedName on every call; code that needs the raw value must
// read the field.
std::string RecipeFields::RecipeName() const { return RecipeRules::LocalizedName(recipeName); }

// The miss penalty goes before the incorrect one. Both are floats, so swapping them would still
// compile and silently change the total.
float RecipeFields::GetTotalPenalty(const std::vector<IngredientType>& usedIngredientTypes) const {
    return RecipeRules::TotalPenalty(ingredientInfos, usedIngredientTypes, correctIngredientMissPenalty,
                                     incorrectIngredientPenalty);
}

// Both outputs come back through the reference parameters, with defaultCoinsReward as the coin
// base.
void RecipeFields::GetResult(float levelResult, CustomerReactionType& customerReactionType, int& coinsReward) const {
    RecipeRules::GetResult(levelResult, defaultCoinsReward, customerReactionType, coinsReward);
}

int RecipeFields::GetReward(CustomerReactionType customerReactionType) const {
    return RecipeRules::GetReward(customerReactionType, defaultCoinsReward);
}

void RecipeFields::CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                          int& correctIngredientsMissCount, int& incorrectIngredientsCount) const {
    RecipeRules::CountIngredients(ingredientInfos, usedIngredientTypes, correctIngredientsMissCount,
                                  incorrectIngredientsCount);
}

// Takes the same inputs as the counting overload but reports the ingredients themselves; the types
// of the output arguments select the overload.
void RecipeFields::CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                          std::vector<IngredientType>& missedIngredients,
                                          std::vector<IngredientType>& incorrectIngredients) const {
    RecipeRules::ListIngredients(ingredientInfos, usedIngredientTypes, missedIngredients, incorrectIngredients);
}

}  // namespace kitchen
