/*
 * Turns a list of transforms into at most four control points and evaluates the matching line or
 * curve.
 */
#include "core/motion/path_move.h"

#include "foundation/curves/bezier.h"

namespace kitchen {

using engine::Vector3;

std::vector<Vector3> PathControlPoints(const Vector3& start, const std::vector<engine::Transform*>& path,
                                       engine::Quaternion& goalRotation) {
    std::vector<Vector3> points{start};
    for (engine::Transform* t : path) {
        if (!t) continue;
        // Only positions stop at four points; rotation keeps updating. Five transforms give the
        // positions of the first three and the rotation of the fifth.
        if (points.size() < 4) points.push_back(t->GetPosition());
        goalRotation = t->GetRotation();
    }
    return points;
}

Vector3 PathPoint(const std::vector<Vector3>& points, float c) {
    switch (points.size()) {
        case 0:
            return Vector3(0.0f);
        case 1:
            return points[0];
        case 2:
            return engine::math::Lerp(points[0], points[1], c);
        case 3:
            return Bezier::GetPoint(points[0], points[1], points[2], c);
        default:
            // Reads the first four points, which is the most PathControlPoints returns.
            return Bezier::GetPoint(points[0], points[1], points[2], points[3], c);
    }
}

}  // namespace kitchen
