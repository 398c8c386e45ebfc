#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

// Fades a UI group; an overshooting easing is passed on (the group limits
// its alpha to 0..1).
class MBTweenCanvasGroup : public MBTweenBase {
public:
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;
    engine::Ref<engine::CanvasGroup> target;

protected:
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
