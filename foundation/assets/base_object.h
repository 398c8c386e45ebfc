#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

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

}  // namespace kitchen
