/*
 * Turns an authored shape and its object's scale into absolute dimensions, then works out volume
 * and world bounds from those. ScaleShape has to run first, because the other two functions read
 * only its result and count on sizes that are scaled and not negative. A mesh is measured by its
 * local bounding box, not by its triangles. The shape's own centre offset is not applied here, so
 * the position given to ShapeBounds must already include it.
 */
#include "engine/physics/shape_desc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_access.hpp>

namespace engine::detail {

namespace {
constexpr float kPi = 3.14159265358979f;

// Bounds of a box of half extents h rotated by q (centre at the origin).
Vector3 RotatedExtents(const Vector3& h, const Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(q);
    Vector3 e{0.0f};
    // glm indexes by column first. Summing absolute terms gives the furthest reach of a corner on
    // each world axis: extents (2, 1, 1) turned 90 degrees about z become (1, 2, 1).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) e[row] += std::fabs(m[col][row]) * h[col];
    return e;
}
}  // namespace

ScaledShape ScaleShape(const ShapeDesc& desc, const Vector3& scale) {
    ScaledShape s;
    s.kind = desc.kind;
    s.scale = scale;
    const Vector3 a = glm::abs(scale);
    switch (desc.kind) {
        case ShapeDesc::Kind::Box:
            s.halfExtents = glm::abs(desc.size) * a * 0.5f;
            break;
        case ShapeDesc::Kind::Sphere:
            // A ball stays a ball under uneven scale: radius 0.5 at scale (1, 3, 2) gives 1.5.
            s.radius = std::fabs(desc.radius) * std::max({a.x, a.y, a.z});
            break;
        case ShapeDesc::Kind::Capsule: {
            // Clamped because it indexes vectors here and again in ShapeBounds.
            const int axis = std::clamp(desc.direction, 0, 2);
            s.direction = axis;
            const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
            s.radius = std::fabs(desc.radius) * across;
            // The height includes both caps, so the radius comes off: height 2 and radius 0.5
            // unscaled leave 0.5. A capsule shorter than its caps gets 0 and acts as a ball.
            s.halfHeight = std::max(0.0f, std::fabs(desc.height) * a[axis] * 0.5f - s.radius);
            break;
        }
        case ShapeDesc::Kind::ConvexMesh:
        case ShapeDesc::Kind::TriangleMesh: {
            // With no vertices the limits below would stay at their extreme start values, so the
            // shape becomes None, with zero volume.
            if (!desc.mesh || desc.mesh->vertices.empty()) {
                s.kind = ShapeDesc::Kind::None;
                break;
            }
            Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
            for (const Vector3& v : desc.mesh->vertices) {
                // The signed scale is used on purpose: a negative axis mirrors the mesh and moves
                // its bounds centre to the other side.
                const Vector3 p = v * scale;
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            s.boundsCenter = (lo + hi) * 0.5f;
            s.halfExtents = (hi - lo) * 0.5f;
            break;
        }
        case ShapeDesc::Kind::None:
            break;
    }
    return s;
}

float ShapeVolume(const ScaledShape& s) {
    switch (s.kind) {
        case ShapeDesc::Kind::Box:
        case ShapeDesc::Kind::ConvexMesh:
        case ShapeDesc::Kind::TriangleMesh:
            return 8.0f * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
        case ShapeDesc::Kind::Sphere:
            return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius;
        case ShapeDesc::Kind::Capsule:
            return 4.0f / 3.0f * kPi * s.radius * s.radius * s.radius +
                   kPi * s.radius * s.radius * 2.0f * s.halfHeight;
        case ShapeDesc::Kind::None:
            break;
    }
    return 0.0f;
}

Bounds ShapeBounds(const ScaledShape& s, const Vector3& position, const Quaternion& rotation) {
    Bounds b;
    b.center = position;
    switch (s.kind) {
        case ShapeDesc::Kind::Box:
            b.extents = RotatedExtents(s.halfExtents, rotation);
            break;
        case ShapeDesc::Kind::Sphere:
            b.extents = Vector3(s.radius);
            break;
        case ShapeDesc::Kind::Capsule: {
            Vector3 axis{0.0f};
            axis[s.direction] = s.halfHeight;
            b.extents = glm::abs(rotation * axis) + Vector3(s.radius);
            break;
        }
        case ShapeDesc::Kind::ConvexMesh:
        case ShapeDesc::Kind::TriangleMesh:
            b.center = position + rotation * s.boundsCenter;
            b.extents = RotatedExtents(s.halfExtents, rotation);
            break;
        case ShapeDesc::Kind::None:
            break;
    }
    return b;
}

}  // namespace engine::detail
