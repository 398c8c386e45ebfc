#include "foundation/tweens/mtween_rotation.h"

#include "foundation/tweens/tween_math.h"

namespace kitchen::MTweens {

void ApplyRotation(engine::Transform* target, Space space, const engine::Quaternion& rotation) {
    if (!target) return;
    if (space == Space::Local)
        target->SetLocalRotation(rotation);
    else
        target->SetRotation(rotation);
}

void MTweenRotation::UpdateInternal(float factor) {
    if (!target) return;
    ApplyRotation(target.Get(), space,
                  tween_math::RotationBetween(startRotation, endRotation, factor, rotationType == RotationType::Euler));
}

}  // namespace kitchen::MTweens
