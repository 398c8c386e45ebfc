/*
 * Maps a step, normally 0 to 1, to an eased value. The public functions pick a curve by type and
 * direction, and Sine and Power hold the formulas, the four polynomial types sharing Power through
 * their exponent. Nothing here clamps the step, so values outside 0 to 1 run on along the formula.
 */
#include "foundation/tweens/easing.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kitchen::MTweens {
namespace {
// Single-precision constants taken to double, as the easing table expects.
constexpr double kPi = static_cast<double>(Easing::MathHelper::Pi);
constexpr double kHalfPi = static_cast<double>(Easing::MathHelper::HalfPi);

// The 0 is not reached from this code, since the callers pass just the four polynomial types.
int PowerOf(EasingType type) {
    switch (type) {
        case EasingType::Quadratic: return 2;
        case EasingType::Cubic: return 3;
        case EasingType::Quartic: return 4;
        case EasingType::Quintic: return 5;
        default: return 0;
    }
}

// Reached when an integer outside the enumeration was cast to EasingType. Being noreturn, it lets
// the functions below end without a return value.
[[noreturn]] void NotImplemented(EasingType type) {
    throw std::logic_error("Easing type not implemented: " + std::to_string(static_cast<int>(type)));
}

float StepValue(double s) { return s < 0.5 ? 0.0f : 1.0f; }
}  // namespace

// A quarter sine wave shifted up by 1: step 0 gives -1 + 1 = 0, step 0.5 about 0.29, step 1 gives
// 1.
float Easing::Sine::EaseIn(double s) { return static_cast<float>(std::sin(s * kHalfPi - kHalfPi) + 1.0); }
float Easing::Sine::EaseOut(double s) { return static_cast<float>(std::sin(s * kHalfPi)); }
float Easing::Sine::EaseInOut(double s) { return static_cast<float>((std::sin(s * kPi - kHalfPi) + 1.0) / 2.0); }

float Easing::Power::EaseIn(double s, int power) { return static_cast<float>(std::pow(s, power)); }
float Easing::Power::EaseOut(double s, int power) { return static_cast<float>(1.0 - std::pow(1.0 - s, power)); }
// Two mirrored halves that meet at 0.5. With power 2, step 0.25 gives 0.5^2 / 2 = 0.125 and step
// 0.75 gives 1 - 0.5^2 / 2 = 0.875.
float Easing::Power::EaseInOut(double s, int power) {
    if (s < 0.5) return static_cast<float>(std::pow(2.0 * s, power) / 2.0);
    return static_cast<float>(1.0 - std::pow(2.0 - 2.0 * s, power) / 2.0);
}

// Extrapolates outside 0 to 1: from 10 to 20 at step 1.5 gives 25.
float Easing::MathHelper::Lerp(double from, double to, double step) {
    return static_cast<float>(from + (to - from) * step);
}

float Easing::EaseIn(double step, EasingType type) {
    switch (type) {
        case EasingType::Step: return StepValue(step);
        case EasingType::Linear: return static_cast<float>(step);
        case EasingType::Sine: return Sine::EaseIn(step);
        case EasingType::Quadratic:
        case EasingType::Cubic:
        case EasingType::Quartic:
        case EasingType::Quintic: return Power::EaseIn(step, PowerOf(type));
    }
    NotImplemented(type);
}

float Easing::EaseOut(double step, EasingType type) {
    switch (type) {
        case EasingType::Step: return StepValue(step);
        case EasingType::Linear: return static_cast<float>(step);
        case EasingType::Sine: return Sine::EaseOut(step);
        case EasingType::Quadratic:
        case EasingType::Cubic:
        case EasingType::Quartic:
        case EasingType::Quintic: return Power::EaseOut(step, PowerOf(type));
    }
    NotImplemented(type);
}

float Easing::EaseInOut(double step, EasingType type) {
    switch (type) {
        case EasingType::Step: return StepValue(step);
        case EasingType::Linear: return static_cast<float>(step);
        case EasingType::Sine: return Sine::EaseInOut(step);
        case EasingType::Quadratic:
        case EasingType::Cubic:
        case EasingType::Quartic:
        case EasingType::Quintic: return Power::EaseInOut(step, PowerOf(type));
    }
    NotImplemented(type);
}

// Both types use their in-out curve at the unchanged step. Those curves pass through 0.5 at the
// midpoint, so different types join there, except Step, which jumps from 0 to 1.
float Easing::EaseInOut(double step, EasingType easeInType, EasingType easeOutType) {
    return step < 0.5 ? EaseInOut(step, easeInType) : EaseInOut(step, easeOutType);
}

// Quadratic at step 0.5 with acceleration 0.5 gives 0.5 + (0.25 - 0.5) * 0.5 = 0.375. A magnitude
// above 1 goes past the eased value, and acceleration 0 returns the step without looking at the
// type.
float Easing::Ease(double step, float acceleration, EasingType type) {
    const double eased = acceleration > 0.0f   ? EaseIn(step, type)
                         : acceleration < 0.0f ? EaseOut(step, type)
                                               : step;
    return static_cast<float>(step + (eased - step) * std::fabs(acceleration));
}

}  // namespace kitchen::MTweens
