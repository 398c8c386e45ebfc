#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/util/json.h"

namespace kitchen {

// One run of a bar with several windows, each asking for one pan move.
struct MultiReleaseInTimeEventDesc {
    enum class AnimationType : int32_t { Toss = 0, SwipeRight = 1, SwipeLeft = 2 };

    struct Event {
        float correctTimeDelay = 0.0f;
        float correctTimeDuration = 0.0f;
        // The moves this window may ask for.
        std::vector<AnimationType> quickTimeEventType;

        ENGINE_JSON_RECORD(Event, correctTimeDelay, correctTimeDuration, quickTimeEventType)
    };

    float generalDuration = 0.0f;
    engine::AnimationCurve timerCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<Event> events;

    ENGINE_JSON_RECORD(MultiReleaseInTimeEventDesc, generalDuration, timerCurve, events)
};

}  // namespace kitchen
