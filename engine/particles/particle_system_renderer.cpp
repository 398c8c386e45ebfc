/*
 * Builds a box in the object's local space around the live particles' positions, giving no bounds
 * when there are none.
 */
#include "engine/particles/particle_system_renderer.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace engine {

std::optional<Bounds> ParticleSystemRenderer::LocalBounds() const {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) return std::nullopt;
    // GetParticles fills at most buffer.size() entries, so the buffer must be sized beforehand.
    std::vector<ParticleSystem::Particle> particles(static_cast<size_t>(system->particleCount()));
    system->GetParticles(particles);
    const bool world = system->main.simulationSpace == ParticleSystemSimulationSpace::World;
    Bounds b;
    for (size_t i = 0; i < particles.size(); ++i) {
        const Vector3 p = world ? GetTransform()->InverseTransformPoint(particles[i].position) : particles[i].position;
        // The first point sets both corners, so no default corner stretches the box.
        if (i == 0)
            b.SetMinMax(p, p);
        else
            b.Encapsulate(p);
    }
    return b;
}

}  // namespace engine
