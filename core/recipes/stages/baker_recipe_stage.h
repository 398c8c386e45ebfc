/*
 * Recipe data for a level stage of type Baker: a finish delay, linked timing events, and a penalty
 * and reward for the quick-time result, with defaults.
 */
#pragma once

#include "core/recipes/recipe_stage.h"
#include "stations/cooking/kinds/timing_event_presets.h"

namespace kitchen {

class BakerRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Baker; }

    float finishDelay = 1.3f;
    RecipeAssetLink<ReleaseInTimeEvents> releaseInTimeEvents;
    float nonPerfectQtePenalty = 0.05f;
    int perfectQteReward = 10;
    RECIPE_STAGE_FIELDS(RecipeStage, finishDelay, releaseInTimeEvents, nonPerfectQtePenalty, perfectQteReward)
};

}  // namespace kitchen
