/*
 * Generates boxes, surfaces of revolution, ellipsoids and extruded outlines as triangle meshes
 * with normals and uvs. Box, Lathe and Prism collect vertices and indices in a Builder, whose
 * Finish moves them into a new mesh; Ellipsoid lathes a unit sphere and then scales it. Faces of a
 * box or prism share no vertices, which keeps their edges sharp, while lathed surfaces share them
 * between neighbouring quads and shade smoothly.
 */
#include "engine/mesh/mesh_shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/mesh/polygon.h"
#include "engine/render/mesh.h"

namespace engine {

namespace {

struct Builder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(positions.size()) - 1;
    }
    void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

    // Moves the arrays out, so a builder makes one mesh and is then spent.
    Mesh* Finish(std::string name) {
        Mesh* mesh = Mesh::Create(std::move(name));
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

constexpr float kTau = 6.28318530717958647692f;

}  // namespace

Mesh* MeshShapes::Box(const Vector3& size, std::string name) {
    Builder b;
    const Vector3 half = size * 0.5f;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {1.0f, -1.0f}) {
            const Vector3 n = axes[axis] * side;
            // u and v span the face with Cross(u, v) along n, so the corners
            // below go clockwise seen from outside.
            const Vector3 u = axes[(axis + 1) % 3];
            // Because v is derived from n, it flips along with the side, and one corner order
            // serves both opposite faces. For size (2, 4, 6) the +x face has its centre at (1, 0,
            // 0) and runs from p0 = (1, -2, -3) to p2 = (1, 2, 3).
            const Vector3 v = glm::cross(n, u);
            const Vector3 c = n * half;
            const Vector3 hu = u * half, hv = v * half;
            const int p0 = b.Add(c - hu - hv, n, {0, 0});
            const int p1 = b.Add(c + hu - hv, n, {1, 0});
            const int p2 = b.Add(c + hu + hv, n, {1, 1});
            const int p3 = b.Add(c - hu + hv, n, {0, 1});
            b.Triangle(p0, p1, p2);
            b.Triangle(p0, p2, p3);
        }
    return b.Finish(std::move(name));
}

Mesh* MeshShapes::Lathe(const std::vector<Vector2>& profile, int slices, std::string name) {
    Builder b;
    slices = std::max(slices, 3);
    const int rings = static_cast<int>(profile.size());
    // Fewer than two points give an empty mesh; this also keeps rings - 1 above zero for the
    // division in the uvs.
    if (rings < 2) return b.Finish(std::move(name));
    for (int k = 0; k < rings; ++k) {
        // The profile's outward normal from its neighbours.
        const Vector2 lo = profile[size_t(std::max(k - 1, 0))], hi = profile[size_t(std::min(k + 1, rings - 1))];
        // The profile's direction turned a quarter to the right, which points outward when the
        // profile runs from bottom to top: from (1, 0) to (1, 1) it gives (1, 0).
        Vector2 n2(hi.y - lo.y, -(hi.x - lo.x));
        // On the axis the neighbours give no usable direction, so the first point faces straight
        // down and others there straight up.
        if (profile[size_t(k)].x <= 0.0f) n2 = Vector2(0.0f, k == 0 ? -1.0f : 1.0f);
        n2 = glm::length(n2) > 0.0f ? glm::normalize(n2) : Vector2(1.0f, 0.0f);
        for (int j = 0; j <= slices; ++j) {
            // The seam column repeats the first one exactly, so it welds.
            const float angle = kTau * float(j % slices) / float(slices);
            const float c = std::cos(angle), s = std::sin(angle);
            const float r = profile[size_t(k)].x;
            b.Add({r * c, profile[size_t(k)].y, r * s}, {n2.x * c, n2.y, n2.x * s},
                  {float(j) / float(slices), float(k) / float(rings - 1)});
        }
    }
    // A ring has slices + 1 vertices because of the seam. With 8 slices, k = 1 and j = 2 give a =
    // 11, bb = 12, c = 21 and d = 20.
    const int row = slices + 1;
    for (int k = 0; k + 1 < rings; ++k)
        for (int j = 0; j < slices; ++j) {
            const int a = k * row + j, bb = a + 1, c = a + row + 1, d = a + row;
            // A pole ring has no width: only one triangle meets it.
            if (profile[size_t(k)].x > 0.0f) b.Triangle(a, c, bb);
            if (profile[size_t(k + 1)].x > 0.0f) b.Triangle(a, d, c);
        }
    return b.Finish(std::move(name));
}

Mesh* MeshShapes::Ellipsoid(const Vector3& radii, int slices, int stacks, std::string name) {
    stacks = std::max(stacks, 2);
    std::vector<Vector2> profile;
    for (int k = 0; k <= stacks; ++k) {
        const float angle = kTau * 0.5f * float(k) / float(stacks);
        // The ends are set to exactly zero since sin of a rounded pi is not, and Lathe recognizes
        // a pole by its radius.
        profile.emplace_back(k == 0 || k == stacks ? 0.0f : std::sin(angle), -std::cos(angle));
    }
    Mesh* mesh = Lathe(profile, slices, std::move(name));
    // Scale the unit sphere; normals follow the inverse scale.
    std::vector<Vector3> positions = mesh->GetVertices();
    std::vector<Vector3> normals = mesh->GetNormals();
    for (Vector3& p : positions) p *= radii;
    // Dividing by the radii requires all three to be nonzero. With radii (2, 1, 1) the normal
    // (0.6, 0.8, 0) becomes (0.3, 0.8, 0) and is then normalized.
    for (Vector3& n : normals) n = glm::normalize(n / radii);
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->RecalculateBounds();
    return mesh;
}

Mesh* MeshShapes::Prism(const std::vector<Vector2>& outline, float depth, std::string name) {
    Builder b;
    const int count = static_cast<int>(outline.size());
    if (count < 3) return b.Finish(std::move(name));
    const float z0 = -depth * 0.5f, z1 = depth * 0.5f;
    for (int i = 0; i < count; ++i) {
        const Vector2 p = outline[size_t(i)], q = outline[size_t((i + 1) % count)];
        const Vector2 e = q - p;
        // Points outward for a counterclockwise outline: a bottom edge along +x gives (0, -1, 0).
        // A repeated point gives a wall without width and a zero normal.
        const Vector3 n = glm::length(e) > 0.0f ? glm::normalize(Vector3(e.y, -e.x, 0.0f)) : Vector3(0.0f);
        const int a = b.Add({p, z0}, n, {0, 0});
        const int bb = b.Add({q, z0}, n, {1, 0});
        const int c = b.Add({q, z1}, n, {1, 1});
        const int d = b.Add({p, z1}, n, {0, 1});
        b.Triangle(a, bb, c);
        b.Triangle(a, c, d);
    }
    // One triangulation serves both caps; its indices refer to the outline and are shifted by each
    // cap's first vertex.
    const auto tris = EarClip(outline);
    for (float z : {z0, z1}) {
        const Vector3 n(0.0f, 0.0f, z < 0.0f ? -1.0f : 1.0f);
        const int first = static_cast<int>(b.positions.size());
        for (const Vector2& p : outline) b.Add({p, z}, n, p);
        for (const auto& t : tris)
            if (z < 0.0f)
                b.Triangle(first + t[0], first + t[2], first + t[1]);
            else
                b.Triangle(first + t[0], first + t[1], first + t[2]);
    }
    return b.Finish(std::move(name));
}

}  // namespace engine
