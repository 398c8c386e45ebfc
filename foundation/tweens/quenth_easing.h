#pragma once

namespace kitchen::Quenth {

// Easing of the component tween family: the same curves as the in-house
// tweens' easing.
enum class EasingType : int { Step = 0, Linear = 1, Sine = 2, Quadratic = 3, Cubic = 4, Quartic = 5, Quintic = 6 };

class Easing {
public:
    static float EaseIn(double step, EasingType type);
    static float EaseOut(double step, EasingType type);
    static float EaseInOut(double step, EasingType type);
    static float EaseInOut(double step, EasingType easeInType, EasingType easeOutType);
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
};

struct MathHelper {
    static constexpr float Pi = 3.14159265358979f;
    static constexpr float HalfPi = 1.57079632679490f;
    static float Lerp(double from, double to, double step);
};

}  // namespace kitchen::Quenth
