/*
 * Collects the stage ratings and used ingredients of a level and picks the complaint to show from
 * them. Stages write into the shared ratings later, so TryGetNegativeInfo reads whatever they hold
 * when it is called.
 */
#include "core/level/level_stage_rating_controller.h"

#include <algorithm>
#include <utility>

#include "core/recipes/recipe_json.h"

namespace kitchen {

void LevelStageRatingController::AddRating(std::shared_ptr<LevelStageRating> rating) {
    // Dropping null here lets the loops below dereference every entry unchecked.
    if (rating) levelStageRatings.push_back(std::move(rating));
}

void LevelStageRatingController::AddUsedIngredients(std::span<const IngredientType> types) {
    for (IngredientType type : types)
        if (std::find(usedIngredients.begin(), usedIngredients.end(), type) == usedIngredients.end())
            usedIngredients.push_back(type);
}

void LevelStageRatingController::Clear() {
    levelStageRatings.clear();
    usedIngredients.clear();
}

void LevelStageRatingController::SetCorrect() {
    for (const auto& rating : levelStageRatings) rating->SetCorrect();
}

bool LevelStageRatingController::TryGetNegativeInfo(LevelStageNegativeRatingType& ratingType,
                                                    LevelStageRating*& rating) const {
    ratingType = LevelStageNegativeRatingType::None;
    rating = nullptr;
    // Sorts a copy, because the authored order settles ties: weights 1, 3, 3 are tried as second,
    // third, first.
    std::vector<NegativeRatingInfo> byWeight = negativeRatingInfos;
    std::stable_sort(byWeight.begin(), byWeight.end(),
                     [](const NegativeRatingInfo& a, const NegativeRatingInfo& b) { return a.weight > b.weight; });
    // Weight is the outer loop, so a heavier complaint from a late stage beats a lighter one from
    // an early stage.
    for (const NegativeRatingInfo& info : byWeight)
        for (const auto& stageRating : levelStageRatings) {
            const auto& types = stageRating->NegativeRatingTypes();
            if (std::find(types.begin(), types.end(), info.ratingType) == types.end()) continue;
            ratingType = info.ratingType;
            rating = stageRating.get();
            return true;
        }
    return false;
}

void LevelStageRatingController::FromJson(const nlohmann::json& data) {
    recipe_json::Read(data, "negativeRatingInfos", negativeRatingInfos);
}

}  // namespace kitchen
