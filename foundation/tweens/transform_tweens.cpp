/*
 * Writes a tween's position or rotation to a transform, in local or world space; a null target is
 * skipped, and any space other than Local is written as World.
 */
#include "foundation/tweens/transform_tweens.h"

namespace kitchen::MTweens {

void ApplyPosition(engine::Transform* target, Space space, const engine::Vector3& position) {
    if (!target) return;
    if (space == Space::Local)
        target->SetLocalPosition(position);
    else
        target->SetPosition(position);
}

void ApplyRotation(engine::Transform* target, Space space, const engine::Quaternion& rotation) {
    if (!target) return;
    if (space == Space::Local)
        target->SetLocalRotation(rotation);
    else
        target->SetRotation(rotation);
}

}  // namespace kitchen::MTweens
