#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/util/math.h"

namespace engine {

// Beside a particle system: every particle that flies into a collider on
// the mask during a frame paints the Paintable of the collider's object (or
// its nearest parent that has one) with a ball of brushRadius at the hit,
// is reported to the system as a collision, and dies there.
class ParticlePainter : public Component {
public:
    int layerMask = Physics::AllLayers;
    float brushRadius = 0.05f;
    Color color = Color::White;
    float opacity = 1.0f;

    // Texels met since the painter started.
    long PaintedTexels() const { return painted_; }

protected:
    void LateUpdate() override;

private:
    std::vector<ParticleSystem::Particle> buffer_;
    long painted_ = 0;
};

}  // namespace engine
