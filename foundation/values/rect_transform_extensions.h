#pragma once

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace kitchen {

// Edge offsets of a UI rectangle from its anchors, one edge at a time; a
// missing rectangle is left alone.
struct RectTransformExtensions {
    RectTransformExtensions() = delete;

    static void SetLeft(engine::RectTransform* rect, float left);
    static void SetRight(engine::RectTransform* rect, float right);
    static void SetTop(engine::RectTransform* rect, float top);
    static void SetBottom(engine::RectTransform* rect, float bottom);
};

struct ComponentExtensions {
    ComponentExtensions() = delete;

    // The component's transform when it is a UI rectangle, otherwise none.
    static engine::RectTransform* rectTransform(const engine::Component* component);
};

}  // namespace kitchen
