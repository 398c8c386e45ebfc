#pragma once

#include <optional>

#include "engine/animation/animation_curve.h"

namespace kitchen {

// One request for the global time scale.
struct TimeScaleDesc {
    // Replaces the request in force whatever its priority.
    bool isForced = false;
    // Replaces the request in force when higher than its priority.
    int priority = 0;
    float resultTimeScale = 1.0f;
    // Unscaled seconds to reach resultTimeScale.
    float duration = 0.0f;
    // Maps the elapsed fraction (0..1) to the blend fraction; linear without one.
    std::optional<engine::AnimationCurve> curve;
};

}  // namespace kitchen
