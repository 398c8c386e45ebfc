#pragma once

#include "engine/animation/animation_curve.h"

namespace kitchen {

// One timed camera move along a path.
struct TranslateCameraSettings {
    float duration = 2.0f;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace kitchen
