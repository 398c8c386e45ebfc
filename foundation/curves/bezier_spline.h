#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/util/math.h"
#include "foundation/curves/bezier.h"

namespace kitchen {

// A chain of cubic curves in the object's local space: 3 x curves + 1
// control points, joints at the indices divisible by 3, one mode per joint
// keeping the joint's two handles free, aligned or mirrored. A looping
// spline ends where it starts. Parameters t in [0, 1] run over the whole
// spline; control-point indices outside the spline are logged and ignored.
class BezierSpline : public engine::Component {
public:
    std::vector<engine::Vector3> points{engine::Vector3(0, 0, 0), engine::Vector3(2, 0, 0),
                                        engine::Vector3(3, 0, 0), engine::Vector3(4, 0, 0)};
    std::vector<BezierControlPointMode> modes{BezierControlPointMode::Free, BezierControlPointMode::Free};
    bool loop = false;

    bool Loop() const { return loop; }
    // Switching it on closes the spline: the last joint takes the first
    // joint's mode and place.
    void SetLoop(bool value);
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }

    engine::Vector3 GetControlPoint(int index) const;
    // Moving a joint moves its handles with it; then the joint's mode is
    // enforced.
    void SetControlPoint(int index, const engine::Vector3& point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    // The four points of curve i, copied into one buffer shared by every call.
    const std::array<engine::Vector3, 4>& GetCurve(int index);

    // World space.
    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetVelocity(float t) const;
    engine::Vector3 GetDirection(float t) const;
    // The direction turned 270 degrees about the vertical axis.
    engine::Vector3 GetNormale(float t) const;
    // On one curve (its index clamped to the spline), t local to it.
    engine::Vector3 GetPointForCurveAtIndex(float t, int curveIndex) const;
    engine::Vector3 GetVelocityForCurveAtIndex(float t, int curveIndex) const;
    engine::Vector3 GetDirectionForCurveAtIndex(float t, int curveIndex) const;

    // Appends a curve running from the last point along axis for offset.
    void AddCurve(float offset, const engine::Vector3& axis, int curveIndex);
    void AddCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2);
    // Only on splines of more than two curves.
    void RemoveCurve(int curveIndex);
    void Reset();
    // Sum over the curves of CalculateSplineLength of their four points.
    float CalculateLength() const;
    // Arc length of the cubic Hermite curve with these ends and tangents
    // (5-point Gauss-Legendre).
    static float CalculateSplineLength(const engine::Vector3& start, const engine::Vector3& start_tangent,
                                       const engine::Vector3& end, const engine::Vector3& end_tangent);
    // Multiplies every point; a factor at or near 0 does nothing.
    void Scale(float factor);

private:
    void EnforceMode(int index);
    void CloseLoop();
    bool ValidIndex(int index, const char* operation) const;
    // Curve start index and local t of a whole-spline t.
    void Locate(float& t, int& start) const;

    std::array<engine::Vector3, 4> curvePoints{};
};

}  // namespace kitchen
