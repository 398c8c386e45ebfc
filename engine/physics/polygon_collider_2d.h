#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/util/math.h"

namespace engine {

// A flat outline for the 2D side of physics, in its object's local x, y.
// There is no 2D world: the outline is held and read, nothing collides.
class PolygonCollider2D : public Component {
public:
    std::vector<Vector2> points;
};

}  // namespace engine
