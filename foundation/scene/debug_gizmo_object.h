#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace kitchen {

// A marker object for looking at a point while debugging.
class DebugGizmoObject : public engine::Component {
public:
    float radius = 0.5f;

    engine::Transform* CachedTransform() {
        if (!cachedTransform) cachedTransform = GetTransform();
        return cachedTransform.Get();
    }

    // A new empty object carrying a marker.
    static DebugGizmoObject* Create();

private:
    engine::Ref<engine::Transform> cachedTransform;
};

}  // namespace kitchen
