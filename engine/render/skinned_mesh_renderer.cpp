/*
 * Supplies the mesh bounds and the transform they are measured in; without a mesh there are no
 * bounds at all.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/game_object.h"

namespace engine {

std::optional<Bounds> SkinnedMeshRenderer::LocalBounds() const {
    if (const Mesh* mesh = sharedMesh.Get()) return mesh->GetBounds();
    return std::nullopt;
}

const Transform* SkinnedMeshRenderer::BoundsSpace() const {
    if (const Transform* root = rootBone.Get()) return root;
    return GetTransform();
}

}  // namespace engine
