#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter.
class MeshRenderer : public Renderer {
protected:
    std::optional<Bounds> LocalBounds() const override;
};

}  // namespace engine
