#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "core/level/kinds/level_stage_negative_rating_type.h"
#include "core/level/level_stage_rating.h"
#include "core/recipes/ingredient_type.h"
#include "engine/core/scriptable_object.h"
#include "engine/util/json.h"

namespace kitchen {

// The ratings of the current level's stages with the ingredients used in it,
// and which complaint weighs most. One authored asset shared by every level;
// each level initialisation clears and refills it.
class LevelStageRatingController : public engine::ScriptableObject {
public:
    // How much one complaint counts.
    struct NegativeRatingInfo {
        LevelStageNegativeRatingType ratingType = LevelStageNegativeRatingType::None;
        float weight = 1.0f;

        ENGINE_JSON_RECORD(NegativeRatingInfo, ratingType, weight)
    };

    // A null rating is ignored. A rating is shared with its stage, so it
    // stays readable after the level is gone, until the next Clear.
    void AddRating(std::shared_ptr<LevelStageRating> rating);
    // Appends each type not listed yet.
    void AddUsedIngredients(std::span<const IngredientType> types);
    void Clear();
    // Every collected rating forgets its complaints.
    void SetCorrect();
    // The main complaint: by weight, highest first (equal weights in list
    // order), the first collected rating in stage order that holds it. False,
    // with None and no rating, when no weighted complaint was made.
    bool TryGetNegativeInfo(LevelStageNegativeRatingType& ratingType, LevelStageRating*& rating) const;

    const std::vector<std::shared_ptr<LevelStageRating>>& LevelStageRatings() const { return levelStageRatings; }
    const std::vector<IngredientType>& UsedIngredients() const { return usedIngredients; }

    void FromJson(const nlohmann::json& data) override;

    std::vector<NegativeRatingInfo> negativeRatingInfos;

private:
    std::vector<std::shared_ptr<LevelStageRating>> levelStageRatings;
    std::vector<IngredientType> usedIngredients;
};

}  // namespace kitchen
