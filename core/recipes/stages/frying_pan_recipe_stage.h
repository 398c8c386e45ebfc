/*
 * Holds the settings of the frying pan stage as plain data: delay, penalty, reward, switches,
 * links to timing event presets and the pan controller's strategy.
 */
#pragma once

#include "core/recipes/pan_controller_strategy_info.h"
#include "core/recipes/recipe_stage.h"
#include "stations/cooking/kinds/timing_event_presets.h"

namespace kitchen {

class FryingPanRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::FryingPanStage; }

    float finishDelay = 1.3f;
    bool useQuickTimeEventsPairs = false;
    bool useMultiReleaseInTimeEventPairs = false;
    bool useNewQTE = false;
    float nonPerfectQtePenalty = 0.05f;
    int perfectQteReward = 10;
    // Nothing in this class ties these three links to the switches above, so a link can be set
    // while its switch is off, and a switch can be on with its link left at the default.
    RecipeAssetLink<QuickTimeEvents> quickTimeEvents;
    RecipeAssetLink<QuickTimeEventsPairs> quickTimeEventsPairs;
    RecipeAssetLink<MultiReleaseInTimeEvents> multiReleaseInTimeEvents;
    PanControllerStrategyInfo panControllerStrategyInfo;
    RECIPE_STAGE_FIELDS(RecipeStage, finishDelay, useQuickTimeEventsPairs, useMultiReleaseInTimeEventPairs, useNewQTE,
                        nonPerfectQtePenalty, perfectQteReward, quickTimeEvents, quickTimeEventsPairs,
                        multiReleaseInTimeEvents, panControllerStrategyInfo)
};

}  // namespace kitchen
