#include "foundation/tweens/mtween_ui_rotation.h"

#include "foundation/tweens/mtween_rotation.h"
#include "foundation/tweens/tween_math.h"

namespace kitchen::MTweens {

void MTweenUIRotation::UpdateInternal(float factor) {
    if (!target) return;
    ApplyRotation(target.Get(), space,
                  tween_math::RotationBetween(startRotation, endRotation, factor, rotationType == RotationType::Euler));
}

}  // namespace kitchen::MTweens
