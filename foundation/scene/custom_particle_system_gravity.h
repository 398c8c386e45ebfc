#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/particles/particle_system.h"

namespace kitchen {

// A gravity of its own for the particles of the system on this object. The
// authored y acts on the particles' z and the authored z on their y, as the
// effects were authored lying on their side.
class CustomParticleSystemGravity : public engine::Component {
public:
    // Authored.
    engine::Vector3 gravity{0.0f};

    void Initialize();
    void CustomUpdate(float deltaTime);
    // Initialises again, this one and every such gravity below it.
    void Refresh();

    // The working buffer: grows to the largest particle count seen, never shrinks.
    size_t BufferSize() const { return run_.particles.size(); }
    int NumParticlesAlive() const { return run_.numParticlesAlive; }

protected:
    void Awake() override { Initialize(); }
    void Update() override;

private:
    struct Run {
        engine::Ref<engine::ParticleSystem> cachedParticleSystem;
        std::vector<engine::ParticleSystem::Particle> particles;
        int numParticlesAlive = 0;
        bool isInitialized = false;
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
    } run_;
};

}  // namespace kitchen
