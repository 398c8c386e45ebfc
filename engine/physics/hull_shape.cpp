#include "engine/physics/hull_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <list>

#include <LinearMath/btConvexHullComputer.h>
#include <glm/geometric.hpp>

namespace engine::detail {

namespace {

// The thinnest margin a convex shape gets.
constexpr float kMinMargin = 1e-4f;
// A thin piece's margin stays under this share of the distance from its
// centre to its nearest face, so its inner hull keeps a body.
constexpr double kMarginShareOfInnerRadius = 0.25;
// Corners of the shrunk hull closer than this share of the margin stand for
// each other (shrinking splits every corner where more than three faces
// meet into a cluster of close points).
constexpr float kApartShareOfMargin = 0.25f;

// normal . x <= offset on the inside; about the hull's centre.
struct FacePlane {
    glm::dvec3 normal{0.0};
    double offset = 0.0;
};

// The planes of a computed hull's faces, facing out from the centre (which
// lies inside).
void FacePlanes(const btConvexHullComputer& hull, const glm::dvec3& centre, std::vector<FacePlane>& planes) {
    planes.clear();
    planes.reserve(static_cast<size_t>(hull.faces.size()));
    for (int f = 0; f < hull.faces.size(); ++f) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
        const btConvexHullComputer::Edge* e = first;
        glm::dvec3 normal(0.0), sum(0.0);
        int corners = 0;
        do {
            const btVector3& a = hull.vertices[e->getSourceVertex()];
            const btVector3& b = hull.vertices[e->getTargetVertex()];
            const glm::dvec3 pa = glm::dvec3(a.x(), a.y(), a.z()) - centre;
            const glm::dvec3 pb = glm::dvec3(b.x(), b.y(), b.z()) - centre;
            // Newell's normal: the loop's area vector, whatever the origin.
            normal += glm::cross(pa, pb);
            sum += pa;
            ++corners;
            e = e->getNextEdgeOfFace();
        } while (e != first && corners <= hull.vertices.size());
        const double length = glm::length(normal);
        if (corners < 3 || !(length > 0.0)) continue;
        FacePlane plane;
        plane.normal = normal / length;
        plane.offset = glm::dot(plane.normal, sum / double(corners));
        if (plane.offset < 0.0) {
            plane.normal = -plane.normal;
            plane.offset = -plane.offset;
        }
        planes.push_back(plane);
    }
}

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

HullShape BuildHullShape(const PhysicsMeshData& mesh, const ScaledShape& shape);

// Hulls made lately, the last used first, by what they were made from: every
// ingredient spawned from one template brings the same mesh at the same
// scale, and making its hull costs far more than finding it.
struct MadeHull {
    uint64_t key = 0;
    Vector3 scale{1.0f};
    std::vector<Vector3> vertices;
    HullShape hull;
};
constexpr size_t kHullsKept = 64;

uint64_t KeyOf(const std::vector<Vector3>& vertices, const Vector3& scale) {
    uint64_t key = 1469598103934665603ull;
    const auto mix = [&key](const Vector3& v) {
        uint32_t bits[3];
        std::memcpy(bits, &v.x, sizeof(bits));
        for (uint32_t b : bits) key = (key ^ b) * 1099511628211ull;
    };
    mix(scale);
    for (const Vector3& v : vertices) mix(v);
    return key;
}

uint32_t g_shuffleSeed = 0;
std::list<MadeHull> g_made;

// Fisher-Yates from a small fixed generator, the same order everywhere.
void Shuffle(std::vector<Vector3>& points, uint64_t key) {
    uint64_t state = key ^ (uint64_t(g_shuffleSeed) * 0x9E3779B97F4A7C15ull);
    for (size_t i = points.size(); i > 1; --i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        std::swap(points[i - 1], points[size_t(state >> 33) % i]);
    }
}

}  // namespace

void ShuffleHullPoints(uint32_t seed) {
    g_shuffleSeed = seed;
    g_made.clear();
}

HullShape MakeHullShape(const PhysicsMeshData& mesh, const ScaledShape& shape) {
    std::list<MadeHull>& made = g_made;
    const uint64_t key = KeyOf(mesh.vertices, shape.scale);
    for (auto it = made.begin(); it != made.end(); ++it)
        if (it->key == key && it->scale == shape.scale && it->vertices == mesh.vertices) {
            made.splice(made.begin(), made, it);
            return it->hull;
        }
    MadeHull entry{key, shape.scale, mesh.vertices, BuildHullShape(mesh, shape)};
    if (g_shuffleSeed != 0) Shuffle(entry.hull.points, key);
    made.push_front(std::move(entry));
    if (made.size() > kHullsKept) made.pop_back();
    return made.front().hull;
}

namespace {

HullShape BuildHullShape(const PhysicsMeshData& mesh, const ScaledShape& shape) {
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
        hull.vertices.size() < 4)
        return out;
    glm::dvec3 centre(0.0);
    for (int i = 0; i < hull.vertices.size(); ++i)
        centre += glm::dvec3(hull.vertices[i].x(), hull.vertices[i].y(), hull.vertices[i].z());
    centre /= double(hull.vertices.size());
    std::vector<FacePlane> planes;
    FacePlanes(hull, centre, planes);
    double innerRadius = std::numeric_limits<double>::max();
    for (const FacePlane& plane : planes) innerRadius = std::min(innerRadius, plane.offset);

    // The physics library grows a hull by its margin: shrink the hull by the
    // same amount so its surface stays where the mesh is.
    const float half = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
    const double margin =
        std::min(double(std::clamp(0.1f * half, kMinMargin, 0.01f)), kMarginShareOfInnerRadius * innerRadius);
    btConvexHullComputer shrunk;
    if (planes.size() >= 4 && margin >= double(kMinMargin) &&
        shrunk.compute(&points[0].x, static_cast<int>(sizeof(Vector3)), static_cast<int>(points.size()),
                       float(margin), 0.0f) >= 0.0f &&
        shrunk.vertices.size() >= 4) {
        points.clear();
        for (int i = 0; i < shrunk.vertices.size(); ++i)
            points.emplace_back(shrunk.vertices[i].x(), shrunk.vertices[i].y(), shrunk.vertices[i].z());
        out.margin = float(margin);
    } else {
        // Flat or tiny: the hull's corners as they are, with a thin skin.
        points.clear();
        for (int i = 0; i < hull.vertices.size(); ++i)
            points.emplace_back(hull.vertices[i].x(), hull.vertices[i].y(), hull.vertices[i].z());
    }
    // A mesh of many fine corners gives up more of them, each time twice as
    // far apart, until few enough are left.
    for (float apart = kApartShareOfMargin * out.margin;; apart *= 2.0f) {
        DropNearPoints(points, apart);
        if (points.size() <= size_t(HullShape::kMaxPoints)) break;
    }
    return out;
}

}  // namespace

}  // namespace engine::detail
