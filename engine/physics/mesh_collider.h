#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics_mesh_data.h"

namespace engine {

// A collider shaped by a mesh. Convex: the convex hull of its vertices,
// usable on any body. Not convex: the triangles themselves, hit by rays at
// their surface (from either side); such a collider is static or moves with
// a kinematic body only; on a dynamic body it is logged and left out.
class MeshCollider : public Collider {
public:
    bool IsConvex() const { return convex_; }
    void SetConvex(bool convex);

    // The mesh data is shared by clones. A mesh whose triangle list is not
    // a multiple of three or points past the vertices is logged and
    // rejected; the previous mesh stays.
    void SetMesh(PhysicsMeshData mesh);
    // Any mesh type with GetVertices() and GetTriangles().
    template <class M>
        requires requires(const M& m) {
            m.GetVertices();
            m.GetTriangles();
        }
    void SetMesh(const M& mesh) {
        PhysicsMeshData data;
        const auto& vertices = mesh.GetVertices();
        const auto& triangles = mesh.GetTriangles();
        data.vertices.assign(vertices.begin(), vertices.end());
        data.triangles.reserve(triangles.size());
        for (const auto& index : triangles) data.triangles.push_back(static_cast<int>(index));
        SetMesh(std::move(data));
    }
    void ClearMesh();
    // The current mesh, or none.
    const PhysicsMeshData* GetMesh() const { return mesh_.get(); }

    detail::ShapeDesc DescribeShape() const override;

private:
    std::shared_ptr<const PhysicsMeshData> mesh_;
    bool convex_ = false;
};

}  // namespace engine
