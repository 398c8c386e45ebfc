#pragma once

#include <vector>

#include "core/level/level_stage_rating.h"
#include "core/recipes/recipe_book.h"

namespace kitchen {

// The rating of the decoration stages: clashing decoration pairs and the
// premium decorations used. A premium decoration survives SetCorrect, since
// it is what makes the whole dish correct.
class FoodDecorationLevelStageRating : public LevelStageRating {
public:
    using LevelStageRating::LevelStageRating;

    std::vector<RecipeBook::IngredientPair>& IncompatiblePairs() { return incompatiblePairs_; }
    std::vector<IngredientType>& UsedPremiumDecorations() { return usedPremiumDecorations_; }
    bool IsPremiumUsed() const { return !usedPremiumDecorations_.empty(); }

    void SetCorrect() override;

private:
    std::vector<RecipeBook::IngredientPair> incompatiblePairs_;
    std::vector<IngredientType> usedPremiumDecorations_;
};

}  // namespace kitchen
