#pragma once

#include "engine/util/math.h"

namespace kitchen {

// A tool moved over a vertical cylinder round a station's food (world up
// is its axis), aimed at a point on the segment along the food. Angles are
// degrees; atan2's angle + 360 puts the front arc at 181..359.
struct CylinderPath {
    CylinderPath() = delete;

    static engine::Vector3 AngleVector(float angle);
    // The offset from the cylinder's foot of a place on it.
    static engine::Vector3 PositionAtCylinder(float angle, float height, float radius);
    static float PositionAngle(const engine::Vector3& offset);
    // The unit vector from p to its aim point: bottom below it, top above,
    // else the point of the segment at p's height; zero when p is there.
    static engine::Vector3 ForwardDirection(const engine::Vector3& p, const engine::Vector3& bottom,
                                            const engine::Vector3& top);
};

}  // namespace kitchen
