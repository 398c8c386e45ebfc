#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "engine/util/math.h"

namespace kitchen {

// The control points of a move along a path of transforms: the start, then
// the positions of the first three transforms; goalRotation becomes the last
// transform's rotation (it is left as it is for an empty path). Missing
// transforms are passed over.
std::vector<engine::Vector3> PathControlPoints(const engine::Vector3& start,
                                               const std::vector<engine::Transform*>& path,
                                               engine::Quaternion& goalRotation);

// The point at c: a straight line for two control points, a quadratic Bezier
// curve for three, a cubic one for four; the start alone for one.
engine::Vector3 PathPoint(const std::vector<engine::Vector3>& points, float c);

}  // namespace kitchen
