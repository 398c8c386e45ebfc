/*
 * Generate looks for the collider first, then the mesh filter, and succeeds only when both are
 * present.
 */
#include "foundation/scene/polygon_collider_generator.h"

#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/mesh_filter.h"

namespace kitchen {

bool PolygonColliderGenerator::Generate() {
    if (!GetComponent<engine::PolygonCollider2D>()) return false;
    return GetComponent<engine::MeshFilter>() != nullptr;
}

}  // namespace kitchen
