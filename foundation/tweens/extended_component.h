#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rect_transform.h"

namespace kitchen {

// A component with its own transform, rigid body and UI rectangle at hand.
class ExtendedComponent : public engine::Component {
public:
    engine::Transform* CachedTransform();
    // The body on the object, else in its children, else in its parents;
    // looked up on first use.
    virtual engine::Rigidbody* CachedRigidbody();
    // The own transform as a UI rectangle, or none.
    engine::RectTransform* CachedRectTransform();

private:
    engine::Ref<engine::Transform> transform_;
    engine::Ref<engine::Rigidbody> rigidbody_;
};

}  // namespace kitchen
