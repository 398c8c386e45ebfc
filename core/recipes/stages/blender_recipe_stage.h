/*
 * Recipe data for a level stage of type BlenderStage: the colour and transparency of the blended
 * result, a finish delay, linked timing events, and a penalty and reward for the quick-time
 * result, each value starting from a default.
 */
#pragma once

#include "core/recipes/recipe_stage.h"
#include "engine/util/math.h"
#include "stations/cooking/kinds/timing_event_presets.h"

namespace kitchen {

class BlenderRecipeStage : public RecipeStage {
public:
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::BlenderStage; }

    engine::Color resultBlendColor = engine::Color::White;
    float resultBlendTransparency = 0.0f;
    float finishDelay = 1.3f;
    RecipeAssetLink<ReleaseInTimeEvents> releaseInTimeEvents;
    float nonPerfectQtePenalty = 0.05f;
    int perfectQteReward = 10;
    RECIPE_STAGE_FIELDS(RecipeStage, resultBlendColor, resultBlendTransparency, finishDelay, releaseInTimeEvents,
                        nonPerfectQtePenalty, perfectQteReward)
};

}  // namespace kitchen
