#include "foundation/tweens/mtween_ui_rect_transform.h"

namespace kitchen::MTweens {

void MTweenUIRectTransform::UpdateInternal(float factor) {
    engine::RectTransform* rt = target.Get();
    if (!rt) return;
    const float c = engine::math::Clamp01(factor);
    const float left = engine::math::LerpUnclamped(startPosition.x, endPosition.x, c);
    const float top = engine::math::LerpUnclamped(startPosition.y, endPosition.y, c);
    const float right = engine::math::LerpUnclamped(startSize.x, endSize.x, c);
    const float bottom = engine::math::LerpUnclamped(startSize.y, endSize.y, c);
    // Insets: the lower-left offset is (left, bottom), the upper-right
    // offset is (-right, -top).
    rt->SetOffsetMin(engine::Vector2(left, bottom));
    rt->SetOffsetMax(engine::Vector2(-right, -top));
    rt->SetPivot(engine::math::LerpUnclamped(startPivot, endPivot, c));
}

}  // namespace kitchen::MTweens
