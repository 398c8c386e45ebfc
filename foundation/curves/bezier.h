#pragma once

#include <vector>

#include "engine/util/math.h"

namespace kitchen {

enum class BezierControlPointMode : int { Free = 0, Aligned = 1, Mirrored = 2 };

// Quadratic and cubic Bezier points, derivatives and lengths.
struct Bezier {
    Bezier() = delete;

    static constexpr float LENGTH_CALCULATION_EPSILON = 0.1f;
    static constexpr int MAX_ITERATIONS = 8;

    // t clamped to [0, 1].
    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2, float t);
    // t not clamped.
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, float t);
    // t clamped to [0, 1].
    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                    const engine::Vector3& p2, const engine::Vector3& p3, float t);
    // t clamped to [0, 1].
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, const engine::Vector3& p3, float t);

    // Refines a polyline by halving its parameter step until its length
    // changes by no more than precision (nine refinements at most).
    static float GetBezierLength(const engine::Vector3& p0, const engine::Vector3& p1,
                                 const engine::Vector3& p2, const engine::Vector3& p3, float precision);
    // Sums the chords of subDivisions equal parameter steps (at least one).
    static float GetBezierLength(const engine::Vector3& p0, const engine::Vector3& p1,
                                 const engine::Vector3& p2, const engine::Vector3& p3, int subDivisions);
    // Sum of the distances between consecutive points; 0 for fewer than two.
    static float GetApproximatedLength(const std::vector<engine::Vector3>& points);
};

}  // namespace kitchen
