#include "foundation/tweens/mtween_canvas_group.h"

#include "engine/util/math.h"

namespace kitchen::MTweens {

void MTweenCanvasGroup::UpdateInternal(float factor) {
    if (engine::CanvasGroup* g = target.Get())
        g->SetAlpha(startAlpha + engine::math::Clamp01(factor) * (endAlpha - startAlpha));
}

}  // namespace kitchen::MTweens
