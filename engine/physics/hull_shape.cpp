#include "engine/physics/hull_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <LinearMath/btConvexHullComputer.h>
#include <glm/geometric.hpp>

namespace engine::detail {

namespace {

// The thinnest margin a convex shape gets.
constexpr float kMinMargin = 1e-4f;
// Corners of the shrunk hull closer than this share of the margin stand for
// each other (shrinking splits every corner where more than three faces
// meet into a cluster of close points).
constexpr float kApartShareOfMargin = 0.25f;

// Drops each point that lies within the distance of one kept before it: in
// any direction what is kept reaches as far, less that distance at most.
void DropNearPoints(std::vector<Vector3>& points, float apart) {
    const float apart2 = apart * apart;
    size_t kept = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 p = points[i];
        bool near = false;
        for (size_t k = 0; k < kept && !near; ++k) {
            const Vector3 d = points[k] - p;
            near = glm::dot(d, d) <= apart2;
        }
        if (!near) points[kept++] = p;
    }
    points.resize(kept);
}

}  // namespace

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

    // The physics library grows a hull by its margin: shrink the hull by the
    // same amount so its surface stays where the mesh is. The library keeps
    // a thin piece's shrink under a quarter of its inner radius.
    const float half = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    const float margin = std::clamp(0.1f * half, kMinMargin, 0.01f);
    if (points.size() >= 4) {
        btConvexHullComputer computer;
        static_assert(sizeof(Vector3) == 3 * sizeof(float));
        const btScalar shrunk = computer.compute(&points[0].x, static_cast<int>(sizeof(Vector3)),
                                                 static_cast<int>(points.size()), margin, 0.25f);
        if (shrunk >= 0.0f && computer.vertices.size() >= 4) {
            points.clear();
            for (int i = 0; i < computer.vertices.size(); ++i) {
                const btVector3& c = computer.vertices[i];
                points.emplace_back(c.x(), c.y(), c.z());
            }
            out.margin = std::max(static_cast<float>(shrunk), kMinMargin);
        }
    }
    // Otherwise flat or tiny: the points as they are, with a thin skin.
    // A mesh of many fine corners gives up more of them, each time twice as
    // far apart, until few enough are left.
    for (float apart = kApartShareOfMargin * out.margin;; apart *= 2.0f) {
        DropNearPoints(points, apart);
        if (points.size() <= size_t(HullShape::kMaxPoints)) break;
    }
    return out;
}

}  // namespace engine::detail
