#pragma once

#include <vector>

#include "core/level/kinds/level_stage_negative_rating_type.h"
#include "core/level/kinds/level_stage_type.h"
#include "core/recipes/ingredient_type.h"

namespace kitchen {

// What went wrong at one stage of a level: its complaints (a type may repeat)
// and the unsuitable ingredients that reached it. Made by the stage when its
// object wakes.
class LevelStageRating {
public:
    explicit LevelStageRating(LevelStageType levelStageType) : levelStageType_(levelStageType) {}
    virtual ~LevelStageRating() = default;

    LevelStageType GetLevelStageType() const { return levelStageType_; }
    std::vector<LevelStageNegativeRatingType>& NegativeRatingTypes() { return negativeRatingTypes_; }
    const std::vector<LevelStageNegativeRatingType>& NegativeRatingTypes() const { return negativeRatingTypes_; }
    std::vector<IngredientType>& UnsuitableIngredients() { return unsuitableIngredients_; }
    const std::vector<IngredientType>& UnsuitableIngredients() const { return unsuitableIngredients_; }

    bool IsCorrect() const { return negativeRatingTypes_.empty() && unsuitableIngredients_.empty(); }
    // Forgets every complaint.
    virtual void SetCorrect();

private:
    LevelStageType levelStageType_;
    std::vector<LevelStageNegativeRatingType> negativeRatingTypes_;
    std::vector<IngredientType> unsuitableIngredients_;
};

}  // namespace kitchen
