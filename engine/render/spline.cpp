/*
 * Turns live control points into a sampled world-space polyline, and from it answers length and
 * position queries and builds a mesh. Queries sample afresh on each call, so they follow moving
 * points at once, while the mesh changes only in Rebuild. LateUpdate calls Rebuild when an edit
 * set the dirty flag or the points differ from those last built. Rebuild cuts the polyline to the
 * clip range in local space and hands the centres to the strip or tube builder.
 */
#include "engine/render/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace engine {

namespace {

// Gives the curve between p1 and p2, with p0 and p3 shaping the tangents. At t = 0 the result is
// p1; at t = 1 the terms sum to p2, so neighbouring segments meet.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Any unit vector square to the direction.
Vector3 Perpendicular(const Vector3& d) {
    // The helper axis must not be nearly parallel to d, or the cross product would be close to
    // zero and could not be normalised. A mostly vertical direction therefore uses x.
    const Vector3 axis = std::abs(d.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    return math::Normalize(math::Cross(d, axis));
}

}  // namespace

void Spline::AppendControlPoint(Transform* point) {
    if (!point) return;
    run_.points.emplace_back(point);
    run_.dirty = true;
}

void Spline::RemoveControlPoint(Transform* point) {
    auto it = std::find_if(run_.points.begin(), run_.points.end(),
                           [point](const Ref<Transform>& p) { return p.Get() == point; });
    if (it == run_.points.end()) return;
    run_.points.erase(it);
    run_.dirty = true;
}

std::vector<Transform*> Spline::ControlPoints() const {
    std::vector<Transform*> out;
    for (const auto& p : run_.points)
        if (Transform* t = p.Get()) out.push_back(t);
    return out;
}

std::vector<Vector3> Spline::WorldPoints() const {
    std::vector<Vector3> out;
    for (Transform* t : ControlPoints()) out.push_back(t->GetPosition());
    return out;
}

std::vector<Vector3> Spline::SampledPoints() const {
    const std::vector<Vector3> p = WorldPoints();
    if (p.size() < 2) return p;
    std::vector<Vector3> out;
    // At least one step keeps the division below valid and every control point in the result.
    // Three points at 4 steps give 2 * 4 + 1 = 9 samples.
    const int steps = std::max(1, stepsPerSegment);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // The first and last segments lack an outer neighbour, so their own end point stands in
        // for it.
        const Vector3& a = i > 0 ? p[i - 1] : p[i];
        const Vector3& d = i + 2 < p.size() ? p[i + 2] : p[i + 1];
        for (int s = 0; s < steps; ++s)
            out.push_back(CatmullRom(a, p[i], p[i + 1], d, static_cast<float>(s) / static_cast<float>(steps)));
    }
    // Each segment stops short of its end, which the next segment emits as its start; the last
    // point has no next segment and is added here.
    out.push_back(p.back());
    return out;
}

float Spline::Length() const {
    const std::vector<Vector3> p = SampledPoints();
    float length = 0.0f;
    for (size_t i = 1; i < p.size(); ++i) length += math::Distance(p[i - 1], p[i]);
    return length;
}

namespace {

// The point at distance along the polyline, and the index of the sample
// that starts its segment.
Vector3 AlongPolyline(const std::vector<Vector3>& p, float distance, size_t& segment) {
    segment = 0;
    if (p.empty()) return Vector3(0.0f);
    float walked = 0.0f;
    for (size_t i = 1; i < p.size(); ++i) {
        const float step = math::Distance(p[i - 1], p[i]);
        // Zero-length steps are skipped, which avoids dividing by zero when samples coincide.
        if (walked + step >= distance && step > 0.0f) {
            segment = i - 1;
            return p[i - 1] + (p[i] - p[i - 1]) * ((distance - walked) / step);
        }
        walked += step;
    }
    // Reached when rounding leaves the distance just past the end, or when no step has any length.
    segment = p.size() - 1;
    return p.back();
}

}  // namespace

Vector3 Spline::PointAtFraction(float fraction) const {
    const std::vector<Vector3> p = SampledPoints();
    float length = 0.0f;
    // Summed from the samples already at hand, since Length() would sample the curve a second
    // time.
    for (size_t i = 1; i < p.size(); ++i) length += math::Distance(p[i - 1], p[i]);
    size_t segment = 0;
    return AlongPolyline(p, std::clamp(fraction, 0.0f, 1.0f) * length, segment);
}

std::vector<Vector3> Spline::LocalPointsBetween(float from, float to) const {
    const std::vector<Vector3> p = SampledPoints();
    from = std::clamp(from, 0.0f, 1.0f);
    to = std::clamp(to, 0.0f, 1.0f);
    std::vector<Vector3> out;
    if (p.size() < 2 || to <= from) return out;
    float length = 0.0f;
    for (size_t i = 1; i < p.size(); ++i) length += math::Distance(p[i - 1], p[i]);
    size_t first = 0, last = 0;
    const Vector3 start = AlongPolyline(p, from * length, first);
    const Vector3 end = AlongPolyline(p, to * length, last);
    out.push_back(start);
    // Adds the samples strictly after the start's segment begins, up to the one that begins the
    // end's segment. With five samples one unit apart, 0.375 to 0.875 is distance 1.5 to 3.5:
    // first is 1, last is 3, so samples 2 and 3 go between the two cut points.
    for (size_t i = first + 1; i <= last && i < p.size(); ++i) out.push_back(p[i]);
    // If all samples coincide, start and end are equal and one point remains, too few for Rebuild
    // to draw.
    if (out.back() != end) out.push_back(end);
    const Transform* self = GetTransform();
    for (Vector3& point : out) point = self->InverseTransformPoint(point);
    return out;
}

void Spline::SetClipRange(float from, float to) {
    if (from == clipFrom_ && to == clipTo_) return;
    clipFrom_ = from;
    clipTo_ = to;
    run_.dirty = true;
}

void Spline::Rebuild() {
    run_.dirty = false;
    // Recorded before the early returns, so a spline with no MeshFilter or too few points is not
    // rebuilt every frame.
    run_.builtFrom = WorldPoints();
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) return;
    Mesh* mesh = run_.mesh.Get();
    // Covers the first build and a mesh that has since been destroyed; otherwise the same mesh is
    // refilled and the filter needs no change.
    if (!mesh) {
        mesh = Mesh::Create("Spline");
        run_.mesh = mesh;
        filter->SetSharedMesh(mesh);
    }
    // Cleared before the point check, so a path that shrinks below two centres stops showing its
    // old shape.
    mesh->Clear();
    const std::vector<Vector3> centres = LocalPointsBetween(clipFrom_, clipTo_);
    if (centres.size() < 2) return;
    if (shape == Shape::Strip)
        BuildStrip(centres, *mesh);
    else
        BuildTube(centres, *mesh);
    mesh->RecalculateBounds();
}

void Spline::BuildStrip(const std::vector<Vector3>& centres, Mesh& mesh) const {
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    for (size_t i = 0; i < centres.size(); ++i) {
        // The direction runs from the previous centre to the next, clamped at both ends, which
        // averages the bend at inner centres. If the path doubles back the two can cancel, and the
        // x axis is used instead.
        const Vector3 ahead = centres[std::min(i + 1, centres.size() - 1)] - centres[i > 0 ? i - 1 : 0];
        const Vector3 dir = math::Magnitude(ahead) > 1e-6f ? math::Normalize(ahead) : Vector3(1, 0, 0);
        // Square to the path within the x-y plane; the strip faces -z.
        const Vector3 side(-dir.y, dir.x, 0.0f);
        vertices.push_back(centres[i] + side * radius);
        vertices.push_back(centres[i] - side * radius);
        normals.insert(normals.end(), 2, Vector3(0, 0, -1));
    }
    for (int i = 0; i + 1 < static_cast<int>(centres.size()); ++i) {
        // Each centre owns two vertices, so i = 1 joins 2 and 3 to 4 and 5 with triangles 2, 4, 3
        // and 3, 4, 5.
        const int a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTriangles(std::move(triangles));
}

void Spline::BuildTube(const std::vector<Vector3>& centres, Mesh& mesh) const {
    const int n = std::max(3, sides);
    std::vector<Vector3> vertices, normals;
    std::vector<int> triangles;
    // The tiny offset keeps the direction from being zero when the first two centres coincide.
    Vector3 side = Perpendicular(math::Normalize(centres[1] - centres[0] + Vector3(1e-6f, 0, 0)));
    for (size_t i = 0; i < centres.size(); ++i) {
        const Vector3 ahead = centres[std::min(i + 1, centres.size() - 1)] - centres[i > 0 ? i - 1 : 0];
        const Vector3 dir = math::Magnitude(ahead) > 1e-6f ? math::Normalize(ahead) : Vector3(1, 0, 0);
        // Carry the ring's frame along so the tube does not twist.
        side = math::Normalize(side - dir * math::Dot(side, dir));
        // When the carried side is parallel to the new direction, nothing is left after the
        // projection; a fresh perpendicular replaces it.
        if (!std::isfinite(side.x) || math::Magnitude(side) < 0.5f) side = Perpendicular(dir);
        const Vector3 up = math::Cross(dir, side);
        for (int k = 0; k < n; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
            const Vector3 normal = side * std::cos(a) + up * std::sin(a);
            vertices.push_back(centres[i] + normal * radius);
            normals.push_back(normal);
        }
    }
    for (int i = 0; i + 1 < static_cast<int>(centres.size()); ++i)
        for (int k = 0; k < n; ++k) {
            // Each ring holds n vertices and k + 1 wraps to close it. With n = 6, i = 1 and k = 5,
            // a is 11, b is 6, c is 17 and d is 12.
            const int a = i * n + k, b = i * n + (k + 1) % n, c = a + n, d = b + n;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    mesh.SetVertices(std::move(vertices));
    mesh.SetNormals(std::move(normals));
    mesh.SetTriangles(std::move(triangles));
}

void Spline::LateUpdate() {
    if (!run_.dirty) {
        // Only positions are compared. After changing shape, radius, sides or stepsPerSegment,
        // call Rebuild to see the effect.
        const std::vector<Vector3> now = WorldPoints();
        if (now == run_.builtFrom) return;
    }
    Rebuild();
}

void Spline::OnDestroy() {
    // This mesh was created by Rebuild for this spline alone; clones start without it, so none
    // loses its mesh here.
    if (Mesh* mesh = run_.mesh.Get()) Destroy(mesh);
}

}  // namespace engine
