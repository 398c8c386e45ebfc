#pragma once

#include "engine/util/math.h"

namespace kitchen::tween_math {

// Spherical interpolation of two vectors as vectors: the direction turns
// from a's toward b's and the length runs from |a| to |b|; t clamped to 0..1.
engine::Vector3 SlerpVectors(const engine::Vector3& a, const engine::Vector3& b, float t);

// Normalised linear interpolation of two rotations along the shortest way,
// t not limited (an overshooting factor turns past b).
engine::Quaternion LerpUnclamped(const engine::Quaternion& a, const engine::Quaternion& b, float t);

// Rotation of Euler angles (degrees) between two Euler-angle vectors:
// spherically interpolated angle vectors (euler), or a quaternion blend of
// the two rotations with t not limited.
engine::Quaternion RotationBetween(const engine::Vector3& startEuler, const engine::Vector3& endEuler, float t,
                                   bool euler);

}  // namespace kitchen::tween_math
