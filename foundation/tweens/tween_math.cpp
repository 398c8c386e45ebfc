/*
 * Blends rotations for tweens in two ways. RotationBetween either turns the Euler-angle vectors
 * through SlerpVectors, which holds t to 0..1, or converts both ends to quaternions for
 * LerpUnclamped, where t may overshoot. The functions keep no state between calls.
 */
#include "foundation/tweens/tween_math.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace kitchen::tween_math {

using engine::Quaternion;
using engine::Vector3;

// With a = (10, 0, 0), b = (0, 20, 0) and t = 0.5 the angle between them is 90 degrees, so the
// result points at 45 degrees with length 15, about (10.6, 10.6, 0).
Vector3 SlerpVectors(const Vector3& a, const Vector3& b, float t) {
    t = engine::math::Clamp01(t);
    const float lenA = glm::length(a);
    const float lenB = glm::length(b);
    // A zero vector has no direction to turn.
    if (lenA < 1e-6f || lenB < 1e-6f) return a + (b - a) * t;
    const Vector3 dirA = a / lenA;
    const Vector3 dirB = b / lenB;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float dot = std::clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    const float length = lenA + (lenB - lenA) * t;
    if (angle < 1e-6f) return dirA * length;
    Vector3 axis = glm::cross(dirA, dirB);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about any axis square to a.
        axis = glm::cross(dirA, Vector3(1.0f, 0.0f, 0.0f));
        // When a lies along x the product above is zero as well, so y is used instead.
        if (glm::length(axis) < 1e-6f) axis = glm::cross(dirA, Vector3(0.0f, 1.0f, 0.0f));
    }
    axis = glm::normalize(axis);
    // Rodrigues' rotation of dirA about axis by angle * t.
    const float theta = angle * t;
    const Vector3 dir = dirA * std::cos(theta) + glm::cross(axis, dirA) * std::sin(theta) +
                        axis * glm::dot(axis, dirA) * (1.0f - std::cos(theta));
    return glm::normalize(dir) * length;
}

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation; flipping b keeps the blend on the shorter way.
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    const Quaternion mixed(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
                           a.z + (target.z - a.z) * t);
    const float len = glm::length(mixed);
    return len > 0.0f ? mixed / len : a;
}

Quaternion RotationBetween(const Vector3& startEuler, const Vector3& endEuler, float t, bool euler) {
    if (euler) return engine::math::Euler(SlerpVectors(startEuler, endEuler, t));
    return LerpUnclamped(engine::math::Euler(startEuler), engine::math::Euler(endEuler), t);
}

}  // namespace kitchen::tween_math
