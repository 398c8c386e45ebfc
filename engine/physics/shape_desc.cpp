#include "engine/physics/shape_desc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <LinearMath/btConvexHullComputer.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>

namespace engine::detail {

namespace {
constexpr float kPi = 3.14159265358979f;
// The thinnest margin a convex shape gets.
constexpr float kMinMargin = 1e-4f;
// A hull's margin is at most this share of its inner radius, so a thin
// piece keeps a body inside its rounding.
constexpr float kMarginShareOfInnerRadius = 0.25f;

struct HullFace {
    Vector3 normal;
    float offset = 0.0f;  // normal . x = offset on the face
};

// Where a hull corner goes when its faces (their unit normals) move in by
// the margin: the corners of the inner hull near it, where three of the
// moved planes meet behind all the others, as steps from the corner in
// units of the margin (n . u >= 1 for each normal). Around a smooth corner
// they lie within a sliver of each other and one stands for all; at a sharp
// tip they spread, and each further than `apart` from those kept is kept.
// The first lies furthest out along the faces' mean normal.
void StepsBehind(const std::vector<Vector3>& normals, float apart, std::vector<Vector3>& steps) {
    steps.clear();
    Vector3 mean(0.0f);
    for (const Vector3& n : normals) mean += n;
    const float length = glm::length(mean);
    if (!(length > 0.0f)) return;
    mean /= length;
    auto behindAll = [&](const Vector3& u) {
        for (const Vector3& n : normals)
            if (glm::dot(n, u) < 1.0f - 1e-4f) return false;
        return true;
    };
    const size_t count = normals.size();
    for (size_t i = 0; i < count; ++i)
        for (size_t j = i + 1; j < count; ++j)
            for (size_t k = j + 1; k < count; ++k) {
                const Vector3& a = normals[i];
                const Vector3& b = normals[j];
                const Vector3& c = normals[k];
                const float det = glm::dot(a, glm::cross(b, c));
                if (std::fabs(det) < 1e-4f) continue;
                const Vector3 u = (glm::cross(b, c) + glm::cross(c, a) + glm::cross(a, b)) / det;
                if (behindAll(u)) steps.push_back(u);
            }
    if (steps.empty()) {
        // No three planes meet cleanly (faces nearly alike): along the mean,
        // far enough for each.
        float least = 1.0f;
        for (const Vector3& n : normals) least = std::min(least, glm::dot(mean, n));
        steps.push_back(mean / std::max(least, 0.05f));
        return;
    }
    std::sort(steps.begin(), steps.end(),
              [&](const Vector3& x, const Vector3& y) { return glm::dot(mean, x) < glm::dot(mean, y); });
    size_t kept = 0;
    for (const Vector3& u : steps) {
        bool near = false;
        for (size_t q = 0; q < kept && !near; ++q) near = glm::length(steps[q] - u) <= apart;
        if (!near) steps[kept++] = u;
    }
    steps.resize(kept);
}

// Bounds of a box of half extents h rotated by q (centre at the origin).
Vector3 RotatedExtents(const Vector3& h, const Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(q);
    Vector3 e{0.0f};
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
            s.radius = std::fabs(desc.radius) * std::max({a.x, a.y, a.z});
            break;
        case ShapeDesc::Kind::Capsule: {
            const int axis = std::clamp(desc.direction, 0, 2);
            s.direction = axis;
            const float across = std::max(a[(axis + 1) % 3], a[(axis + 2) % 3]);
            s.radius = std::fabs(desc.radius) * across;
            s.halfHeight = std::max(0.0f, std::fabs(desc.height) * a[axis] * 0.5f - s.radius);
            break;
        }
        case ShapeDesc::Kind::ConvexMesh:
        case ShapeDesc::Kind::TriangleMesh: {
            if (!desc.mesh || desc.mesh->vertices.empty()) {
                s.kind = ShapeDesc::Kind::None;
                break;
            }
            Vector3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
            for (const Vector3& v : desc.mesh->vertices) {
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

HullShape MakeHullShape(const PhysicsMeshData& mesh, const ScaledShape& shape) {
    HullShape out;
    out.margin = kMinMargin;
    std::vector<Vector3>& points = out.points;
    points.reserve(mesh.vertices.size());
    for (const Vector3& v : mesh.vertices) points.push_back(v * shape.scale);
    // Meshes repeat a point at every seam and along a cut's caps.
    std::sort(points.begin(), points.end(), [](const Vector3& a, const Vector3& b) {
        return a.x != b.x ? a.x < b.x : (a.y != b.y ? a.y < b.y : a.z < b.z);
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 4) return out;

    btConvexHullComputer hull;
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
    if (hull.compute(&points[0].x, static_cast<int>(sizeof(Vector3)), static_cast<int>(points.size()), 0.0f, 0.0f) <
            0.0f ||
        hull.vertices.size() < 4 || hull.faces.size() < 4)
        return out;

    const int cornerCount = hull.vertices.size();
    std::vector<Vector3> corners(static_cast<size_t>(cornerCount));
    Vector3 mean(0.0f);
    for (int i = 0; i < cornerCount; ++i) {
        const btVector3& c = hull.vertices[i];
        corners[size_t(i)] = Vector3(c.x(), c.y(), c.z());
        mean += corners[size_t(i)];
    }
    mean /= float(cornerCount);

    // Each face's plane (Newell's normal over its loop), and the faces
    // around each corner, listed by corner.
    std::vector<HullFace> faces;
    faces.reserve(static_cast<size_t>(hull.faces.size()));
    std::vector<std::pair<int, int>> cornerFaces;  // (corner, face)
    cornerFaces.reserve(static_cast<size_t>(hull.edges.size()));
    Vector3 centroid(0.0f);
    float volume = 0.0f;
    std::vector<int> loop;
    for (int f = 0; f < hull.faces.size(); ++f) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* e = first;
        loop.clear();
        do {
            loop.push_back(e->getSourceVertex());
            e = e->getNextEdgeOfFace();
        } while (e != first && static_cast<int>(loop.size()) <= cornerCount);
        Vector3 normal(0.0f), sum(0.0f);
        const Vector3 anchor = corners[size_t(loop[0])] - mean;
        for (size_t i = 0; i < loop.size(); ++i) {
            const Vector3 a = corners[size_t(loop[i])] - mean;
            const Vector3 b = corners[size_t(loop[(i + 1) % loop.size()])] - mean;
            normal += glm::cross(a, b);
            sum += a;
            // A fan from the face's first corner gives the volume and its centre.
            const float tet = glm::dot(anchor, glm::cross(a, b));
            volume += tet;
            centroid += (anchor + a + b) * tet;
        }
        const float length = glm::length(normal);
        if (loop.size() < 3 || !(length > 0.0f)) continue;
        HullFace face;
        face.normal = normal / length;
        face.offset = glm::dot(face.normal, sum / float(loop.size()));
        // Offsets are from the mean corner, which lies inside.
        if (face.offset < 0.0f) {
            face.normal = -face.normal;
            face.offset = -face.offset;
        }
        face.offset += glm::dot(face.normal, mean);
        for (int corner : loop) cornerFaces.emplace_back(corner, static_cast<int>(faces.size()));
        faces.push_back(face);
    }
    // The centre the margin is measured from: the hull's centre of volume.
    const Vector3 center = std::fabs(volume) > 0.0f ? mean + centroid / (4.0f * volume) : mean;
    float innerRadius = std::numeric_limits<float>::max();
    for (const HullFace& face : faces) innerRadius = std::min(innerRadius, face.offset - glm::dot(face.normal, center));
    const float half = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    const float margin = std::min(std::clamp(0.1f * half, kMinMargin, 0.01f), kMarginShareOfInnerRadius * innerRadius);
    if (faces.size() < 4 || !(margin >= kMinMargin)) return out;

    // Each corner moves in to the inner hull's corners near it; where that
    // would take one behind a face elsewhere (a thin piece) it stops short,
    // on its way to the centre.
    std::sort(cornerFaces.begin(), cornerFaces.end());
    points.clear();
    std::vector<Vector3> normals, steps;
    // How far each face's moved plane stands from the centre.
    std::vector<float> room(faces.size());
    for (size_t f = 0; f < faces.size(); ++f)
        room[f] = std::max(faces[f].offset - margin - glm::dot(faces[f].normal, center), 0.0f);
    // Inner corners closer than this stand for each other: the surface moves
    // by no more than a tenth of the margin for leaving one out.
    constexpr float kApart = 0.1f;
    for (size_t k = 0; k < cornerFaces.size();) {
        const int corner = cornerFaces[k].first;
        size_t end = k;
        normals.clear();
        for (; end < cornerFaces.size() && cornerFaces[end].first == corner; ++end) {
            // Faces the hull left apart though they lie in one plane count once.
            const Vector3& n = faces[size_t(cornerFaces[end].second)].normal;
            bool same = false;
            for (size_t q = 0; q < normals.size() && !same; ++q) same = glm::dot(normals[q], n) > 1.0f - 1e-5f;
            if (!same) normals.push_back(n);
        }
        k = end;
        StepsBehind(normals, kApart, steps);
        for (const Vector3& step : steps) {
            const Vector3 along = corners[size_t(corner)] - step * margin - center;
            float reach = 1.0f;
            for (size_t f = 0; f < faces.size(); ++f) {
                const float toward = glm::dot(faces[f].normal, along);
                if (toward > room[f]) reach = std::min(reach, room[f] / toward);
            }
            const Vector3 inner = center + along * reach;
            // Neighbouring corners often move to the same inner corner.
            bool near = false;
            const float apart2 = kApart * margin * kApart * margin;
            for (size_t q = 0; q < points.size() && !near; ++q) {
                const Vector3 d = points[q] - inner;
                near = glm::dot(d, d) <= apart2;
            }
            if (!near) points.push_back(inner);
        }
    }
    out.margin = margin;
    return out;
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
