#pragma once

#include "engine/animation/animation_curve.h"

namespace kitchen {

// One speed-based camera move: units and degrees per second, each shaped by
// its curve over the move's normalised time.
struct CameraTranslateSettings {
    float velocity = 0.1f;
    engine::AnimationCurve velocityCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float angularVelocity = 0.1f;
    engine::AnimationCurve angularVelocityCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace kitchen
