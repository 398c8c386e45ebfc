#pragma once

#include <functional>

namespace engine {

// Named easing shapes for tweens. Each maps the share of time 0..1 to the
// share of the way 0..1 (Back and Elastic overshoot in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// A custom easing shape (an animation curve over 0..1).
using EaseCurve = std::function<float(float)>;

// The eased share for t in 0..1 (t is clamped). 0 maps to 0 and 1 to 1.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
