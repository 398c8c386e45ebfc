#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace kitchen {

// One control point of a decoration's flight: its world height, and how far
// along the way from start to end it lies across the ground (0..1).
struct CurvePointData {
    float height = 0.0f;
    float positionFactor = 0.0f;
};

// The curved flight of a decoration between the plate and the dish: a cubic
// Bezier through the start, the first two intermediate points and the end,
// travelled in duration seconds with the curve from elapsed to path fraction.
struct FlyAnimation {
    std::vector<CurvePointData> intermediatePointDatas;
    float duration = 0.0f;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

// Where a flight ends.
struct FlightPose {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{1.0f};
};

// The start, each intermediate point (across the ground at its clamped
// factor of the way, at its own height), then the end.
std::vector<engine::Vector3> FlightControlPoints(const engine::Vector3& start, const engine::Vector3& end,
                                                 const std::vector<CurvePointData>& points);

// The flight's four Bezier points. Missing intermediate points are taken
// from the straight line at a third and two thirds of the way, so a flight
// authored with fewer than two still ends where it should.
std::array<engine::Vector3, 4> FlightBezier(const engine::Vector3& start, const engine::Vector3& end,
                                            const std::vector<CurvePointData>& points);

// Moves the transform from where it is to the end pose: each frame the
// position, then the rotation, then the world scale. The first step comes a
// frame after the start; a duration of 0 or less lands at once, inside the
// starting call. onFinish runs after the last step; a transform that is
// destroyed on the way ends the flight without it.
engine::Routine Fly(engine::Ref<engine::Transform> transform, FlyAnimation animation, FlightPose end,
                    std::function<void()> onFinish);

}  // namespace kitchen
