#pragma once

#include <memory>

#include "core/level/kinds/level_stage_type.h"
#include "core/recipes/recipe_manager.h"
#include "economy/statistics/statistics_manager.h"

namespace kitchen::testing {

// The first level number (below upTo) whose recipe has a stage of the kind,
// left as the current level; -1 when none has.
inline int FirstLevelWithStage(LevelStageType kind, int upTo = 80) {
    auto& number = StatisticsManager::Instance()->CurrentLevelNumber();
    for (int n = 0; n < upTo; ++n) {
        number = n;
        const IRecipeDaySet* set = nullptr;
        int day = 0;
        auto recipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
        if (!recipe) continue;
        for (const auto& stage : recipe->Stages())
            if (stage && stage->CurrentLevelStageType() == kind) return n;
    }
    return -1;
}

// The first level number (below upTo) whose recipe opens with a stage of the
// kind, left as the current level; -1 when none does.
inline int FirstLevelOpeningWith(LevelStageType kind, int upTo = 40) {
    auto& number = StatisticsManager::Instance()->CurrentLevelNumber();
    for (int n = 0; n < upTo; ++n) {
        number = n;
        const IRecipeDaySet* set = nullptr;
        int day = 0;
        std::shared_ptr<IRecipeStage> first;
        auto recipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
        if (recipe && recipe->TryGetStage(0, first) && first && first->CurrentLevelStageType() == kind) return n;
    }
    return -1;
}

}  // namespace kitchen::testing
