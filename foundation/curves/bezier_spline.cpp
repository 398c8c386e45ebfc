/*
 * Edits and samples a chain of cubic curves in which neighbours share a joint. Changing a control
 * point or its mode ends in EnforceMode, which recomputes one handle of a joint from the other.
 * Sampling over the whole spline finds the curve and its local t with Locate, evaluates them with
 * Bezier and moves the result to world space. The two lists run in step, n curves having 3n + 1
 * points and n + 1 modes. On a looping spline the first and last entries stand for one joint, so
 * edits copy one onto the other.
 */
#include "foundation/curves/bezier_spline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/util/log.h"

namespace kitchen {
namespace {

engine::Vector3 Direction(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}

// Gauss-Legendre nodes and weights on [-1, 1].
constexpr float kAbscissae[5] = {0.0f, -0.5384693f, 0.5384693f, -0.9061798f, 0.9061798f};
constexpr float kWeights[5] = {0.5688889f, 0.4786287f, 0.4786287f, 0.2369269f, 0.2369269f};

}  // namespace

bool BezierSpline::ValidIndex(int index, const char* operation) const {
    if (index >= 0 && index < ControlPointCount()) return true;
    engine::Log::Error(std::string("BezierSpline ") + operation + ": no control point " +
                       std::to_string(index) + " of " + std::to_string(ControlPointCount()));
    return false;
}

void BezierSpline::SetLoop(bool value) {
    loop = value;
    if (value && !modes.empty() && !points.empty()) {
        modes.back() = modes.front();
        // Setting the first point to its present place gives a delta of 0, so no handle shifts;
        // the call is made for its loop branch, which copies the point onto the last joint, and
        // for EnforceMode, which needs the mode copied above.
        SetControlPoint(0, points[0]);
    }
}

engine::Vector3 BezierSpline::GetControlPoint(int index) const {
    return ValidIndex(index, "GetControlPoint") ? points[static_cast<size_t>(index)] : engine::Vector3(0.0f);
}

void BezierSpline::SetControlPoint(int index, const engine::Vector3& point) {
    if (!ValidIndex(index, "SetControlPoint")) return;
    const int n = ControlPointCount();
    if (index % 3 == 0) {
        const engine::Vector3 delta = point - points[index];
        // On a loop the closing joint has its handles at 1 and n - 2. With 7 points, moving point
        // 0 shifts points 1 and 5 by the same delta and puts point 6 on the new place.
        if (loop) {
            if (index == 0) {
                if (n > 1) points[1] += delta;
                if (n > 2) points[n - 2] += delta;
                points[n - 1] = point;
            } else if (index == n - 1) {
                points[0] = point;
                points[1] += delta;
                points[index - 1] += delta;
            } else {
                points[index - 1] += delta;
                points[index + 1] += delta;
            }
        } else {
            if (index > 0) points[index - 1] += delta;
            if (index + 1 < n) points[index + 1] += delta;
        }
    }
    points[index] = point;
    EnforceMode(index);
}

BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    // Adding 1 groups a joint with the handles on both sides: indices 2, 3 and 4 all give mode 1.
    const size_t modeIndex = static_cast<size_t>((index + 1) / 3);
    if (!ValidIndex(index, "GetControlPointMode") || modeIndex >= modes.size())
        return BezierControlPointMode::Free;
    return modes[modeIndex];
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int modeIndex = (index + 1) / 3;
    if (!ValidIndex(index, "SetControlPointMode") || modeIndex >= static_cast<int>(modes.size())) return;
    modes[modeIndex] = mode;
    if (loop) {
        if (modeIndex == 0)
            modes.back() = mode;
        else if (modeIndex == static_cast<int>(modes.size()) - 1)
            modes.front() = mode;
    }
    EnforceMode(index);
}

void BezierSpline::EnforceMode(int index) {
    const int n = ControlPointCount();
    const int modeIndex = (index + 1) / 3;
    if (index < 0 || index >= n || modeIndex >= static_cast<int>(modes.size())) return;
    const BezierControlPointMode mode = modes[modeIndex];
    // An end joint of an open spline has one handle, so there is no opposite one to adjust.
    if (mode == BezierControlPointMode::Free ||
        (!loop && (modeIndex == 0 || modeIndex == static_cast<int>(modes.size()) - 1)))
        return;
    const int middle = modeIndex * 3;
    int fixedIndex, enforcedIndex;
    // The handle on the side of index is kept and the opposite one is overwritten; for the joint
    // itself the handle before it is kept. Indices past an end wrap around the loop: with 7 points
    // and index 0, middle is 0, so the kept handle is 5 and the rewritten one is 1.
    if (index <= middle) {
        fixedIndex = middle - 1;
        if (fixedIndex < 0) fixedIndex = n - 2;
        enforcedIndex = middle + 1;
        if (enforcedIndex >= n) enforcedIndex = 1;
    } else {
        fixedIndex = middle + 1;
        if (fixedIndex >= n) fixedIndex = 1;
        enforcedIndex = middle - 1;
        if (enforcedIndex < 0) enforcedIndex = n - 2;
    }
    if (middle >= n || fixedIndex < 0 || enforcedIndex < 0 || fixedIndex >= n || enforcedIndex >= n) return;
    const engine::Vector3 center = points[middle];
    engine::Vector3 tangent = center - points[fixedIndex];
    // Mirrored uses the kept handle's distance, aligned the other handle's own. On a line with the
    // joint at 4, the kept handle at 3 and the other at 6, mirrored moves the other to 5 and
    // aligned leaves it at 6. A kept handle lying on the joint has no direction, so aligned puts
    // the other there too.
    if (mode == BezierControlPointMode::Aligned)
        tangent = Direction(tangent) * glm::distance(center, points[enforcedIndex]);
    points[enforcedIndex] = center + tangent;
}

const std::array<engine::Vector3, 4>& BezierSpline::GetCurve(int index) {
    const int start = index * 3;
    if (index < 0 || start + 3 >= ControlPointCount()) {
        engine::Log::Error("BezierSpline GetCurve: no curve " + std::to_string(index) + " of " +
                           std::to_string(CurveCount()));
        return curvePoints;
    }
    for (int k = 0; k < 4; ++k) curvePoints[k] = points[start + k];
    return curvePoints;
}

void BezierSpline::Locate(float& t, int& start) const {
    // The end is handled apart because scaling t = 1 would select a curve past the last one.
    if (t >= 1.0f) {
        t = 1.0f;
        start = ControlPointCount() - 4;
        return;
    }
    // Each curve gets an equal share of t whatever its length: with 3 curves, t = 0.5 becomes 1.5,
    // giving curve 1, local t 0.5 and start 3.
    t = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(CurveCount());
    const int curve = static_cast<int>(t);
    t -= static_cast<float>(curve);
    start = curve * 3;
}

engine::Vector3 BezierSpline::GetPoint(float t) const {
    const engine::Transform* transform = GetTransform();
    if (CurveCount() < 1)
        return transform->TransformPoint(points.empty() ? engine::Vector3(0.0f) : points[0]);
    int i = 0;
    Locate(t, i);
    return transform->TransformPoint(
        Bezier::GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], t));
}

engine::Vector3 BezierSpline::GetVelocity(float t) const {
    if (CurveCount() < 1) return engine::Vector3(0.0f);
    int i = 0;
    Locate(t, i);
    const engine::Transform* transform = GetTransform();
    // The derivative is by the curve's local t, so its size does not account for the number of
    // curves.
    return transform->TransformPoint(
               Bezier::GetFirstDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], t)) -
           transform->GetPosition();
}

engine::Vector3 BezierSpline::GetDirection(float t) const {
    return Direction(GetVelocity(t));
}

engine::Vector3 BezierSpline::GetNormale(float t) const {
    return engine::math::AngleAxis(270.0f, engine::Vector3(0.0f, 1.0f, 0.0f)) * GetDirection(t);
}

engine::Vector3 BezierSpline::GetPointForCurveAtIndex(float t, int curveIndex) const {
    const engine::Transform* transform = GetTransform();
    if (CurveCount() < 1)
        return transform->TransformPoint(points.empty() ? engine::Vector3(0.0f) : points[0]);
    const int i = std::clamp(curveIndex, 0, CurveCount() - 1) * 3;
    return transform->TransformPoint(
        Bezier::GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], t));
}

engine::Vector3 BezierSpline::GetVelocityForCurveAtIndex(float t, int curveIndex) const {
    if (CurveCount() < 1) return engine::Vector3(0.0f);
    const int i = std::clamp(curveIndex, 0, CurveCount() - 1) * 3;
    const engine::Transform* transform = GetTransform();
    return transform->TransformPoint(
               Bezier::GetFirstDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], t)) -
           transform->GetPosition();
}

engine::Vector3 BezierSpline::GetDirectionForCurveAtIndex(float t, int curveIndex) const {
    return Direction(GetVelocityForCurveAtIndex(t, curveIndex));
}

void BezierSpline::CloseLoop() {
    points.back() = points.front();
    modes.back() = modes.front();
    // Unless the joint is free, index 0 makes EnforceMode keep the handle before the last joint
    // and rewrite point 1.
    EnforceMode(0);
}

void BezierSpline::AddCurve(float offset, const engine::Vector3& axis, int curveIndex) {
    // Held by value because push_back can move the storage. From a last point at x = 4, an offset
    // of 10 along a unit x axis adds points at 7, 11 and 14.
    const engine::Vector3 last = points.empty() ? engine::Vector3(0.0f) : points.back();
    points.push_back(last + axis * offset * 0.3f);
    points.push_back(last + axis * offset * 0.7f);
    points.push_back(last + axis * offset * 1.0f);
    modes.push_back(modes.empty() ? BezierControlPointMode::Free : modes.back());
    const int n = ControlPointCount();
    int index = 3 * curveIndex + 1;
    // An index outside the spline falls back to the joint where the new curve begins: with 7
    // points, n - 4 is 3.
    if (index < 0 || index >= n) index = n - 4;
    EnforceMode(index);
    if (loop) CloseLoop();
}

void BezierSpline::AddCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2) {
    points.push_back(p0);
    points.push_back(p1);
    points.push_back(p2);
    modes.push_back(modes.empty() ? BezierControlPointMode::Free : modes.back());
    EnforceMode(ControlPointCount() - 4);
    if (loop) CloseLoop();
}

void BezierSpline::RemoveCurve(int curveIndex) {
    if (CurveCount() <= 2 || curveIndex < 0 || curveIndex >= CurveCount()) return;
    // The curve's handles and its end joint; the curve before it then runs
    // on into the next one.
    const auto first = points.begin() + (3 * curveIndex + 1);
    // With 10 points, removing curve 1 erases points 4, 5 and 6, so joint 3 is followed by the old
    // points 7 to 9.
    points.erase(first, first + 3);
    modes.pop_back();
    EnforceMode(ControlPointCount() - 4);
    if (loop) CloseLoop();
}

void BezierSpline::Reset() {
    points = {engine::Vector3(0, 0, 0), engine::Vector3(2, 0, 0), engine::Vector3(3, 0, 0),
              engine::Vector3(4, 0, 0)};
    modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

float BezierSpline::CalculateLength() const {
    float length = 0.0f;
    for (int c = 0; c < CurveCount(); ++c) {
        const int i = 3 * c;
        length += CalculateSplineLength(points[i], points[i + 1], points[i + 2], points[i + 3]);
    }
    return length;
}

float BezierSpline::CalculateSplineLength(const engine::Vector3& start, const engine::Vector3& start_tangent,
                                          const engine::Vector3& end, const engine::Vector3& end_tangent) {
    float sum = 0.0f;
    for (int k = 0; k < 5; ++k) {
        // Moves the node from [-1, 1] to [0, 1]; the weights add up to 2, hence the half at the
        // end. For ends 0 and 10 on a line with both tangents 10, speed is 10 at each node, the
        // weighted sum is 20 and the result 10.
        const float t = (kAbscissae[k] + 1.0f) * 0.5f;
        const float t2 = t * t;
        // Derivative of the cubic Hermite basis.
        const engine::Vector3 speed = (6.0f * t2 - 6.0f * t) * start +
                                      (3.0f * t2 - 4.0f * t + 1.0f) * start_tangent +
                                      (-6.0f * t2 + 6.0f * t) * end + (3.0f * t2 - 2.0f * t) * end_tangent;
        sum += kWeights[k] * glm::length(speed);
    }
    return sum * 0.5f;
}

void BezierSpline::Scale(float factor) {
    // A near-zero factor would pull all the points together, and no later factor could spread them
    // again; a negative one passes and flips the spline through the local origin.
    if (std::fabs(factor) <= 1e-5f) return;
    for (auto& p : points) p *= factor;
}

}  // namespace kitchen
