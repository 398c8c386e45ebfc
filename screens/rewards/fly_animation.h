#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/routine.h"
#include "engine/util/math.h"

namespace kitchen {

// A point of a flight between its two ends: at positionFactor of the way in
// x and z, at the absolute height in y.
struct CurvePointData {
    float height = 30.0f;
    float positionFactor = 0.0f;
};

// How a collected ingredient flies to its target.
struct FlyAnimation {
    std::vector<CurvePointData> intermediatePoints{{30.0f, 0.1f}, {30.0f, 0.9f}};
    float duration = 0.75f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    // The four points of the path from start to end; false unless there are
    // exactly two data points.
    bool TryGetPath(const engine::Vector3& start, const engine::Vector3& end, engine::Vector3 (&path)[4]) const;
    // Moves the object along the cubic Bezier of its path one frame at a
    // time and deactivates it at the end. Run it on the object's owner.
    engine::Routine Fly(engine::Ref<engine::Transform> object, engine::Vector3 end) const;
};

}  // namespace kitchen
