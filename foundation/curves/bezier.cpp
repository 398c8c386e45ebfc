/*
 * Evaluates quadratic and cubic Bezier curves in Bernstein form and measures the arc length of
 * cubic ones. Nothing is stored between calls. Both length overloads sample through the cubic
 * GetPoint and add up straight chords; the type of the last argument picks between them, a float
 * meaning a tolerance and an int a number of steps, so 10 and 10.0f take different routes.
 */
#include "foundation/curves/bezier.h"

#include <algorithm>
#include <cmath>

namespace kitchen {
namespace {
float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

engine::Vector3 Bezier::GetPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                 const engine::Vector3& p2, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

engine::Vector3 Bezier::GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                           const engine::Vector3& p2, float t) {
    return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}

engine::Vector3 Bezier::GetPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                 const engine::Vector3& p2, const engine::Vector3& p3, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

engine::Vector3 Bezier::GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                           const engine::Vector3& p2, const engine::Vector3& p3, float t) {
    t = Clamp01(t);
    const float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

float Bezier::GetBezierLength(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                              const engine::Vector3& p3, float precision) {
    std::vector<engine::Vector3> polyline = {p0, p3};
    float length = glm::distance(p0, p3);
    float previous = 0.0f;
    float step = 1.0f;
    // With previous at 0, the first pass runs when the straight chord from p0 to p3 is longer than
    // precision. The segment count doubles per pass, so refinement values 0 to 8 give at most 512
    // segments, which bounds the cost when the tolerance is not met.
    for (int refinement = 0; refinement <= MAX_ITERATIONS && std::fabs(length - previous) > precision;
         ++refinement) {
        step *= 0.5f;
        std::vector<engine::Vector3> refined;
        refined.reserve(polyline.size() * 2 - 1);
        for (size_t i = 0; i + 1 < polyline.size(); ++i) {
            // Old points are kept and just the midpoints are evaluated: in the second pass step is
            // 0.25, so segments 0 and 1 gain the points at t 0.25 and 0.75.
            refined.push_back(polyline[i]);
            // Segment i spans [2i step, (2i + 2) step] of the new step.
            refined.push_back(GetPoint(p0, p1, p2, p3, static_cast<float>(2 * i + 1) * step));
        }
        refined.push_back(polyline.back());
        polyline = std::move(refined);
        previous = length;
        length = GetApproximatedLength(polyline);
    }
    return length;
}

float Bezier::GetBezierLength(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                              const engine::Vector3& p3, int subDivisions) {
    // A step count below one would never reach the end.
    const float step = 1.0f / static_cast<float>(std::max(1, subDivisions));
    float length = 0.0f;
    engine::Vector3 previous = GetPoint(p0, p1, p2, p3, 0.0f);
    for (float t = 0.0f; t < 1.0f;) {
        // Capping at 1 makes the last sample land on p3 even when rounding in the repeated
        // additions overshoots.
        t = std::min(1.0f, t + step);
        const engine::Vector3 point = GetPoint(p0, p1, p2, p3, t);
        length += glm::distance(previous, point);
        previous = point;
    }
    return length;
}

float Bezier::GetApproximatedLength(const std::vector<engine::Vector3>& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace kitchen
