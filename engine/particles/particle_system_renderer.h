#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Draws the particles of the ParticleSystem on the same object with its
// materials and property block; its bounds hold the live particles.
class ParticleSystemRenderer : public Renderer {
protected:
    std::optional<Bounds> LocalBounds() const override;
};

}  // namespace engine
