#pragma once

namespace kitchen::MTweens {

// 32-bit enumerations of the in-house tween family.
enum class EasingType : int { Step = 0, Linear = 1, Sine = 2, Quadratic = 3, Cubic = 4, Quartic = 5, Quintic = 6 };

// Easing functions: every input is a double step, every result single precision.
class Easing {
public:
    static float EaseIn(double step, EasingType type);
    static float EaseOut(double step, EasingType type);
    static float EaseInOut(double step, EasingType type);
    // easeInType below step 0.5, easeOutType from 0.5 on.
    static float EaseInOut(double step, EasingType easeInType, EasingType easeOutType);
    // Blends the step toward EaseIn (acceleration > 0) or EaseOut (< 0) by |acceleration|.
    static float Ease(double step, float acceleration, EasingType type);

    struct Sine {
        static float EaseIn(double s);
        static float EaseOut(double s);
        static float EaseInOut(double s);
    };
    struct Power {
        static float EaseIn(double s, int power);
        static float EaseOut(double s, int power);
        static float EaseInOut(double s, int power);
    };
    struct MathHelper {
        static constexpr float Pi = 3.14159265358979f;
        static constexpr float HalfPi = 1.57079632679490f;
        static float Lerp(double from, double to, double step);
    };
};

}  // namespace kitchen::MTweens
