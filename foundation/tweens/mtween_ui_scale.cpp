#include "foundation/tweens/mtween_ui_scale.h"

namespace kitchen::MTweens {

void MTweenUIScale::UpdateInternal(float factor) {
    if (engine::RectTransform* t = target.Get()) t->SetLocalScale(startScale + factor * (endScale - startScale));
}

}  // namespace kitchen::MTweens
