#pragma once

#include <optional>
#include <string>

#include "core/level/level.h"
#include "core/level/level_stage_rating.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "stations/cooking/kinds/release_in_time_event_desc.h"
#include "stations/cooking/kinds/timing_event_presets.h"
#include "stations/cooking/timing/qte_judgement.h"

// The start-up and scoring the device stages share (the blender's jug, the
// oven, the pie pan): each brings its device back to where it stood at
// wake, and the timed ones play a drawn hold preset and score the stop.
namespace kitchen::timed_device_stage {

// Marks where the device stands, so it can come back there.
void RememberHome(const engine::Component* device, engine::Transform* home);

// The preset the stage plays, drawn whenever there are presets so the draws
// after it stay as the seed gives them. None, with an error naming the stage
// and its kind of preset, when there are no presets or the drawn one has no
// duration: the stage then completes unscored.
std::optional<ReleaseInTimeEventDesc> DrawPreset(const ReleaseInTimeEvents* presets, const std::string& stage,
                                                 const std::string& kind);

// A stop in the perfect window earns the recipe stage's reward, one in the
// correct window costs its penalty, and a miss costs the misconduct penalty
// and marks the stage's rating.
template <class Recipe>
void ScoreStop(Level& level, QteJudgement judgement, const Recipe& recipe, LevelStageRating* rating,
               LevelStageNegativeRatingType missed) {
    switch (judgement) {
        case QteJudgement::Perfect:
            level.SetCoinsReward(level.CoinsReward() + recipe.perfectQteReward);
            break;
        case QteJudgement::Correct:
            level.SetLevelResult(level.LevelResult() - recipe.nonPerfectQtePenalty);
            break;
        case QteJudgement::Miss:
            level.SetLevelResult(level.LevelResult() - recipe.MisconductPenalty());
            if (rating) rating->NegativeRatingTypes().push_back(missed);
            break;
    }
}

}  // namespace kitchen::timed_device_stage
