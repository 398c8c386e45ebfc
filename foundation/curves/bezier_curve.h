#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/util/math.h"

namespace kitchen {

// One cubic curve of four points in the object's local space.
class BezierCurve : public engine::Component {
public:
    std::array<engine::Vector3, 4> points{engine::Vector3(1, 0, 0), engine::Vector3(2, 0, 0),
                                          engine::Vector3(3, 0, 0), engine::Vector3(4, 0, 0)};

    // In world space.
    engine::Vector3 GetPoint(float t) const;
    // The derivative turned into world space, as a direction.
    engine::Vector3 GetVelocity(float t) const;
    // Unit velocity; zero when its length is 1e-5 or less.
    engine::Vector3 GetDirection(float t) const;
    void Reset();
};

}  // namespace kitchen
