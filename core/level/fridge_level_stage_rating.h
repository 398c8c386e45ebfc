#pragma once

#include <vector>

#include "core/level/level_stage_rating.h"
#include "core/recipes/recipe_book.h"

namespace kitchen {

// The fridge stage's rating: which ingredients of the order were missed,
// which wrong ones were taken and which pairs clash.
class FridgeLevelStageRating : public LevelStageRating {
public:
    using LevelStageRating::LevelStageRating;

    std::vector<IngredientType>& MissedIngredients() { return missedIngredients_; }
    std::vector<IngredientType>& IncorrectIngredients() { return incorrectIngredients_; }
    std::vector<RecipeBook::IngredientPair>& IncompatiblePairs() { return incompatiblePairs_; }

    void SetCorrect() override;

private:
    std::vector<IngredientType> missedIngredients_;
    std::vector<IngredientType> incorrectIngredients_;
    std::vector<RecipeBook::IngredientPair> incompatiblePairs_;
};

}  // namespace kitchen
