/*
 * Applies a velocity change each frame by copying a system's particles into a buffer, altering
 * them and writing them back; until Initialize has found a system, updates do nothing.
 */
#include "foundation/scene/custom_particle_system_gravity.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace kitchen {

void CustomParticleSystemGravity::Initialize() {
    if (run_.isInitialized) return;
    run_.isInitialized = true;
    run_.cachedParticleSystem = GetComponent<engine::ParticleSystem>();
}

void CustomParticleSystemGravity::Update() {
    CustomUpdate(engine::Time::DeltaTime());
}

void CustomParticleSystemGravity::CustomUpdate(float deltaTime) {
    engine::ParticleSystem* system = run_.cachedParticleSystem.Get();
    if (!system) return;
    const int count = system->particleCount();
    // The buffer can be longer than the live set, so the loop and the write-back go by
    // numParticlesAlive, not its size.
    if (run_.particles.size() < static_cast<size_t>(count)) run_.particles.resize(count);
    run_.numParticlesAlive = system->GetParticles(run_.particles);
    // With y and z swapped, gravity (0, -10, 0) over 0.02 seconds adds (0, 0, -0.2).
    const engine::Vector3 step = engine::Vector3(gravity.x, gravity.z, gravity.y) * deltaTime;
    for (int i = 0; i < run_.numParticlesAlive; ++i) run_.particles[i].velocity += step;
    system->SetParticles(run_.particles, run_.numParticlesAlive);
}

void CustomParticleSystemGravity::Refresh() {
    run_.isInitialized = false;
    Initialize();
    // Components on this object are skipped, or Refresh could call itself without end.
    for (CustomParticleSystemGravity* other : GetComponentsInChildren<CustomParticleSystemGravity>(true))
        if (other != this && other->GetGameObject() != GetGameObject()) other->Refresh();
}

}  // namespace kitchen
