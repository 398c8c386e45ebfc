/*
 * Sets the target group's alpha by plain linear blending; an empty target is skipped.
 */
#include "foundation/tweens/mb_tween_canvas_group.h"

namespace kitchen::Quenth {

void MBTweenCanvasGroup::UpdateTweenWithFactor(float factor) {
    if (engine::CanvasGroup* g = target.Get()) g->SetAlpha(startAlpha + (endAlpha - startAlpha) * factor);
}

}  // namespace kitchen::Quenth
