#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace kitchen {

// The high arc that carries a baked pie or waffle out of its station into
// the receiver: a cubic curve from the start, up by the height, over to the
// height above the end and down onto the end.
struct ArcLift {
    engine::Vector3 p0, p1, p2, p3;

    ArcLift(const engine::Vector3& start, const engine::Vector3& end, float height);
    engine::Vector3 At(float f) const;
    // The curve's tangent where it arrives.
    engine::Vector3 EndTangent() const { return 3.0f * (p3 - p2); }
};

// Moves the transform along the arc over the duration, in a routine of the
// owner (the first step within the call, then one per frame), and calls
// back on arrival; a transform gone on the way is no longer moved.
engine::RoutineHandle StartArcLift(engine::Component& owner, engine::Transform* moved, const ArcLift& arc,
                                   float duration, std::function<void()> onArrive);

}  // namespace kitchen
