#include "foundation/tweens/mtween_scale.h"

namespace kitchen::MTweens {

void MTweenScale::UpdateInternal(float factor) {
    if (engine::Transform* t = target.Get()) t->SetLocalScale(startScale + factor * (endScale - startScale));
}

}  // namespace kitchen::MTweens
