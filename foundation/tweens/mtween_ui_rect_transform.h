#pragma once

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween.h"

namespace kitchen::MTweens {

// Moves the edges and pivot of a UI rectangle. The positions hold the left
// and top insets, the sizes the right and bottom insets (distances of the
// edges inside the anchors).
class MTweenUIRectTransform : public MTween {
public:
    engine::RectTransform* Target() const { return target.Get(); }
    const engine::Vector2& EndPosition() const { return endPosition; }
    void SetEndPosition(const engine::Vector2& v) { endPosition = v; }

    engine::Ref<engine::RectTransform> target;
    engine::Vector2 startPosition{0.0f};
    engine::Vector2 startSize{0.0f};
    engine::Vector2 startPivot{0.5f};
    engine::Vector2 endPosition{0.0f};
    engine::Vector2 endSize{0.0f};
    engine::Vector2 endPivot{0.5f};

protected:
    void UpdateInternal(float factor) override;
};

}  // namespace kitchen::MTweens
