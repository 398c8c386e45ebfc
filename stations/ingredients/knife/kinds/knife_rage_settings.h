#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/util/json.h"

namespace kitchen {

// One tier of the knife's rage: how fast it chops, how hard it pushes the
// pieces apart and how far the blade turns.
struct RageSettings {
    int rageIndex = 0;
    // Cutting strokes needed in this tier to reach the next one.
    int cutCountToNextRage = 5;
    float pushForce = 1.0f;
    // The chop animation runs at speed 1 / animationTime.
    float animationTime = 0.2f;
    // Blade turn about the vertical axis, degrees.
    float yAxisRotationAngle = 0.0f;
    float rotateDuration = 0.2f;
    engine::AnimationCurve rotateCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    bool operator==(const RageSettings&) const = default;
    ENGINE_JSON_RECORD(RageSettings, rageIndex, cutCountToNextRage, pushForce, animationTime, yAxisRotationAngle,
                       rotateDuration, rotateCurve)
};

// The knife's rage ladder, lowest tier first.
struct KnifeRageSettings {
    std::vector<RageSettings> rageSettings;

    bool operator==(const KnifeRageSettings&) const = default;
    ENGINE_JSON_RECORD(KnifeRageSettings, rageSettings)
};

}  // namespace kitchen
