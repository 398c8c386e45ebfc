/*
 * Looks up the particle system and the pool handle once at start, then checks every frame whether
 * the effect has died out.
 */
#include "stations/ingredients/cuttables/particle_system_auto_destroy.h"

namespace kitchen {

void ParticleSystemAutoDestroy::Start() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    poolable = GetComponent<OstrelPoolManager::TemplatePoolableObject>();
}

void ParticleSystemAutoDestroy::Update() {
    if (!particleSystem || particleSystem->IsAlive()) return;
    if (poolable)
        poolable->ReturnToPool();
    else
        engine::Destroy(GetGameObject());
}

}  // namespace kitchen
