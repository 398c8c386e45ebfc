#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/tweens/mtween.h"

namespace kitchen::MTweens {

// Fades a UI group (and so all its children) between two alphas.
class MTweenCanvasGroup : public MTween {
public:
    engine::CanvasGroup* Target() const { return target.Get(); }
    float StartAlpha() const { return startAlpha; }
    void SetStartAlpha(float v) { startAlpha = v; }
    float EndAlpha() const { return endAlpha; }
    void SetEndAlpha(float v) { endAlpha = v; }

    engine::Ref<engine::CanvasGroup> target;
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;

protected:
    void UpdateInternal(float factor) override;
};

}  // namespace kitchen::MTweens
