/*
 * Takes the local box from the mesh of the same object's filter, read through GetSharedMesh so
 * that no copy is made.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"

namespace engine {

std::optional<Bounds> MeshRenderer::LocalBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->GetSharedMesh() : nullptr;
    if (!mesh) return std::nullopt;
    return mesh->GetBounds();
}

}  // namespace engine
