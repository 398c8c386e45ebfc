#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace kitchen {

// A component that keeps its transform at hand.
class BaseObject : public engine::Component {
public:
    engine::Transform* CachedTransform() {
        if (!cachedTransform) cachedTransform = GetTransform();
        return cachedTransform.Get();
    }

private:
    engine::Ref<engine::Transform> cachedTransform;
};

// A UI component that keeps its rectangle transform at hand; none when the
// object has a plain transform.
class BaseUIObject : public BaseObject {
public:
    // Fetched again once the cached one has been destroyed.
    engine::RectTransform* CachedRectTransform() {
        if (!cachedRectTransform) cachedRectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
        return cachedRectTransform.Get();
    }

private:
    engine::Ref<engine::RectTransform> cachedRectTransform;
};

}  // namespace kitchen
