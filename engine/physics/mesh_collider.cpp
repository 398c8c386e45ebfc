/*
 * Checks mesh data, stores it as an immutable shared block and describes it as a hull or a
 * triangle surface. Changes to the mesh or the convex flag are announced through ShapeChanged,
 * while DescribeShape reads the current state whenever asked.
 */
#include "engine/physics/mesh_collider.h"

#include <cmath>
#include <string>

#include "engine/util/log.h"

namespace engine {

void MeshCollider::SetConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    ShapeChanged();
}

void MeshCollider::SetMesh(PhysicsMeshData mesh) {
    if (mesh.triangles.size() % 3 != 0) {
        Log::Error("MeshCollider on " + GetName() + ": " + std::to_string(mesh.triangles.size()) +
                   " triangle indices are not a multiple of 3; mesh rejected");
        return;
    }
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    for (int index : mesh.triangles)
        if (index < 0 || static_cast<size_t>(index) >= mesh.vertices.size()) {
            Log::Error("MeshCollider on " + GetName() + ": triangle index " + std::to_string(index) +
                       " is outside the " + std::to_string(mesh.vertices.size()) + " vertices; mesh rejected");
            return;
        }
    for (const Vector3& v : mesh.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            Log::Error("MeshCollider on " + GetName() + ": a vertex is not a finite number; mesh rejected");
            return;
        }
    // A new block replaces the old one, so descriptions handed out earlier keep the mesh they were
    // given.
    mesh_ = std::make_shared<const PhysicsMeshData>(std::move(mesh));
    ShapeChanged();
}

void MeshCollider::ClearMesh() {
    mesh_.reset();
    ShapeChanged();
}

detail::ShapeDesc MeshCollider::DescribeShape() const {
    detail::ShapeDesc d;
    if (!mesh_ || mesh_->vertices.empty()) return d;
    // Without triangles there is no surface; a hull needs only points.
    if (!convex_ && mesh_->triangles.empty()) return d;
    // Four vertices without triangles get here only when convex.
    d.kind = convex_ ? detail::ShapeDesc::Kind::ConvexMesh : detail::ShapeDesc::Kind::TriangleMesh;
    d.mesh = mesh_;
    return d;
}

}  // namespace engine
