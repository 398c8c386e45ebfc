#include "foundation/tweens/quenth_easing.h"

#include "foundation/tweens/easing.h"

namespace kitchen::Quenth {
namespace {
// Both families number their easing types alike.
MTweens::EasingType Same(EasingType t) { return static_cast<MTweens::EasingType>(static_cast<int>(t)); }
}  // namespace

float Easing::EaseIn(double step, EasingType type) { return MTweens::Easing::EaseIn(step, Same(type)); }
float Easing::EaseOut(double step, EasingType type) { return MTweens::Easing::EaseOut(step, Same(type)); }
float Easing::EaseInOut(double step, EasingType type) { return MTweens::Easing::EaseInOut(step, Same(type)); }
float Easing::EaseInOut(double step, EasingType easeInType, EasingType easeOutType) {
    return MTweens::Easing::EaseInOut(step, Same(easeInType), Same(easeOutType));
}
float Easing::Ease(double step, float acceleration, EasingType type) {
    return MTweens::Easing::Ease(step, acceleration, Same(type));
}

float Easing::Sine::EaseIn(double s) { return MTweens::Easing::Sine::EaseIn(s); }
float Easing::Sine::EaseOut(double s) { return MTweens::Easing::Sine::EaseOut(s); }
float Easing::Sine::EaseInOut(double s) { return MTweens::Easing::Sine::EaseInOut(s); }
float Easing::Power::EaseIn(double s, int power) { return MTweens::Easing::Power::EaseIn(s, power); }
float Easing::Power::EaseOut(double s, int power) { return MTweens::Easing::Power::EaseOut(s, power); }
float Easing::Power::EaseInOut(double s, int power) { return MTweens::Easing::Power::EaseInOut(s, power); }

float MathHelper::Lerp(double from, double to, double step) { return MTweens::Easing::MathHelper::Lerp(from, to, step); }

}  // namespace kitchen::Quenth
