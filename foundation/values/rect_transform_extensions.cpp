/*
 * Moves one edge of a UI rectangle by rewriting the offset corner it belongs to, passing the
 * corner's other coordinate back unchanged.
 */
#include "foundation/values/rect_transform_extensions.h"

namespace kitchen {

void RectTransformExtensions::SetLeft(engine::RectTransform* rect, float left) {
    if (rect) rect->SetOffsetMin({left, rect->GetOffsetMin().y});
}

void RectTransformExtensions::SetRight(engine::RectTransform* rect, float right) {
    // Right and top are insets, hence the sign change: a right of 20 is stored as -20.
    if (rect) rect->SetOffsetMax({-right, rect->GetOffsetMax().y});
}

void RectTransformExtensions::SetTop(engine::RectTransform* rect, float top) {
    if (rect) rect->SetOffsetMax({rect->GetOffsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(engine::RectTransform* rect, float bottom) {
    if (rect) rect->SetOffsetMin({rect->GetOffsetMin().x, bottom});
}

engine::RectTransform* ComponentExtensions::rectTransform(const engine::Component* component) {
    // The cast yields null for any other kind of transform.
    return component ? dynamic_cast<engine::RectTransform*>(component->GetTransform()) : nullptr;
}

}  // namespace kitchen
