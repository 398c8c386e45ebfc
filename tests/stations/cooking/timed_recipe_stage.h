#pragma once
// The recipe side of a timed device stage under test: one hold preset,
// registered at a path, and the recipe stage pointed at it.

#include <memory>
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/assets.h"
#include "stations/cooking/kinds/release_in_time_event_desc.h"
#include "stations/cooking/kinds/timing_event_presets.h"

namespace kitchen::testing {

// A preset of the duration whose progress follows the time.
inline ReleaseInTimeEventDesc LinearPreset(float duration) {
    ReleaseInTimeEventDesc desc;
    desc.generalDuration = duration;
    desc.minThreshold = 0.1f;
    desc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return desc;
}

// The recipe stage with the preset as its only one, a misconduct penalty of
// 0.1 and half a second before the next stage.
template <class Recipe>
std::shared_ptr<Recipe> TimedRecipeStage(const std::string& path, const ReleaseInTimeEventDesc& desc) {
    auto presets = std::make_unique<ReleaseInTimeEvents>();
    presets->releaseInTimeEventsPresets = {desc};
    engine::Assets::RegisterAsset(path, std::move(presets));
    auto stage = std::make_shared<Recipe>();
    stage->misconductPenalty = 0.1f;
    stage->finishDelay = 0.5f;
    stage->releaseInTimeEvents.path = path;
    return stage;
}

}  // namespace kitchen::testing
