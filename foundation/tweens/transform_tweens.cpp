#include "foundation/tweens/mtween_position.h"

namespace kitchen::MTweens {

void ApplyPosition(engine::Transform* target, Space space, const engine::Vector3& position) {
    if (!target) return;
    if (space == Space::Local)
        target->SetLocalPosition(position);
    else
        target->SetPosition(position);
}

void MTweenPosition::UpdateInternal(float factor) {
    ApplyPosition(target.Get(), space, startPosition + factor * (endPosition - startPosition));
}

}  // namespace kitchen::MTweens
