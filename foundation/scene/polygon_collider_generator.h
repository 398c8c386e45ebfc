#pragma once

#include "engine/core/component.h"

namespace kitchen {

// Would build a flat collider's outline from the object's mesh; for now it
// only looks for the two and changes nothing.
class PolygonColliderGenerator : public engine::Component {
public:
    // Whether the object has a 2D polygon collider and a mesh filter.
    bool Generate();
};

}  // namespace kitchen
