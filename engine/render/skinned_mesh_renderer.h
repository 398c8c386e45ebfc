#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws a mesh deformed by bones. Its bounds are the mesh's bounds in the
// space of rootBone (the object's own transform when none).
class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

protected:
    std::optional<Bounds> LocalBounds() const override;
    const Transform* BoundsSpace() const override;
};

}  // namespace engine
