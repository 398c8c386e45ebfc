/*
 * Empties a rating's lists; the two overrides clear the base lists, then their own.
 */
#include "core/level/level_stage_rating.h"

#include "core/level/food_decoration_level_stage_rating.h"
#include "core/level/fridge_level_stage_rating.h"

namespace kitchen {

void LevelStageRating::SetCorrect() {
    negativeRatingTypes_.clear();
    unsuitableIngredients_.clear();
}

// IsCorrect reads only the base's two lists, so the base call is what makes it true again.
void FridgeLevelStageRating::SetCorrect() {
    LevelStageRating::SetCorrect();
    missedIngredients_.clear();
    incorrectIngredients_.clear();
    incompatiblePairs_.clear();
}

void FoodDecorationLevelStageRating::SetCorrect() {
    LevelStageRating::SetCorrect();
    incompatiblePairs_.clear();
}

}  // namespace kitchen
