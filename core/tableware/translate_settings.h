#pragma once

#include "engine/animation/animation_curve.h"

namespace kitchen {

// One timed move of a container (or a stage tool): containers take exactly
// duration; velocity serves tools that derive their time from the distance.
struct TranslateSettings {
    float duration = 2.0f;
    float velocity = 0.0f;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace kitchen
