#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/util/json.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// Tuning of one timed window: times in seconds from the event's start, the
// release threshold and the blender's fill bands as fractions. Runnable only
// with a positive general duration.
struct ReleaseInTimeEventDesc {
    float minThreshold = 0.0f;
    float correctTimeDelay = 0.0f;
    float correctTimeDuration = 0.0f;
    float generalDuration = 0.0f;
    float perfectTimeDelay = 1.0f;
    float perfectTimeDuration = 0.4f;
    MinMaxFloat correctSpaceFactor;
    MinMaxFloat perfectSpaceFactor;
    engine::AnimationCurve timerCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    ENGINE_JSON_RECORD(ReleaseInTimeEventDesc, minThreshold, correctTimeDelay, correctTimeDuration, generalDuration,
                       perfectTimeDelay, perfectTimeDuration, correctSpaceFactor, perfectSpaceFactor, timerCurve)
};

}  // namespace kitchen
