/*
 * Samples one cubic curve in local space through Bezier and carries the results into world space
 * with the object's transform; points is read afresh on each call, so edits show at once.
 */
#include "foundation/curves/bezier_curve.h"

#include "engine/core/transform.h"
#include "foundation/curves/bezier.h"

namespace kitchen {
namespace {
engine::Vector3 Direction(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}
}  // namespace

engine::Vector3 BezierCurve::GetPoint(float t) const {
    return GetTransform()->TransformPoint(Bezier::GetPoint(points[0], points[1], points[2], points[3], t));
}

engine::Vector3 BezierCurve::GetVelocity(float t) const {
    const engine::Transform* transform = GetTransform();
    // TransformPoint also adds the object's position; subtracting it leaves the derivative rotated
    // and scaled but not shifted.
    return transform->TransformPoint(
               Bezier::GetFirstDerivative(points[0], points[1], points[2], points[3], t)) -
           transform->GetPosition();
}

engine::Vector3 BezierCurve::GetDirection(float t) const {
    return Direction(GetVelocity(t));
}

void BezierCurve::Reset() {
    points = {engine::Vector3(1, 0, 0), engine::Vector3(2, 0, 0), engine::Vector3(3, 0, 0),
              engine::Vector3(4, 0, 0)};
}

}  // namespace kitchen
