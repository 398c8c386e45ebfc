// The mesh forms of the containment tests of CommonUtilityGeometry.
#include "engine/render/mesh.h"
#include "foundation/geometry/common_utility_geometry.h"

namespace kitchen {

bool CommonUtilityGeometry::IsPointInsideConvexMesh(const engine::Mesh& mesh, const Vector3& point) {
    return IsPointInsideConvexMesh(mesh.GetVertices(), mesh.GetTriangles(), point);
}

bool CommonUtilityGeometry::IsPointInsideMesh(const engine::Mesh& mesh, const Vector3& point, float rayLength,
                                              std::vector<Vector3>& hits) {
    return IsPointInsideMesh(mesh.GetVertices(), mesh.GetTriangles(), point, rayLength, hits);
}

}  // namespace kitchen
