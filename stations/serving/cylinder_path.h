#pragma once

#include <functional>

#include "engine/animation/animation_curve.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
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

    // Puts the tool at the place facing forward (kept when forward is zero).
    static void Place(engine::Transform* tool, const engine::Vector3& position, const engine::Vector3& forward);
    // Moves the tool from where it is onto its place on the cylinder: from
    // the frame of the call, position and forward lerp by curve(elapsed /
    // duration) clamped to 0..1, then it is placed at curve(1) and done is called.
    static engine::Routine Install(engine::Transform* tool, engine::Vector3 end, engine::Vector3 endForward,
                                   float duration, engine::AnimationCurve curve, std::function<void()> done);
};

}  // namespace kitchen
