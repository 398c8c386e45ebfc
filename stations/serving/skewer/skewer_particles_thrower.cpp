/*
 * Runs the tool's throwing state: Play subscribes a per-frame aim ray and starts the coat and the
 * feedback, and Stop ends them together with the hit effect that the ray may have left running.
 * The subscription itself is the state, since IsThrowing() reads it.
 */
#include "stations/serving/skewer/skewer_particles_thrower.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/reactive/rx.h"
#include "foundation/scene/game_layers.h"

namespace kitchen {

void SkewerParticlesThrower::Play() {
    _raycast.Set(engine::Rx::EveryUpdate().Subscribe([this](int64_t) { ProcessRaycast(); }).AddTo(GetGameObject()));
    if (engine::Transform* marker = raycastHitPoint.Get()) marker->GetGameObject()->SetActive(true);
    if (engine::ParticleSystem* coat = particleSystem.Get()) coat->Play();
    feedback.Start();
    // Casts at once, so the marker just shown does not wait for the next update to leave its old
    // place.
    ProcessRaycast();
}

void SkewerParticlesThrower::Stop() {
    _raycast.Dispose();
    if (engine::Transform* marker = raycastHitPoint.Get()) marker->GetGameObject()->SetActive(false);
    if (engine::ParticleSystem* coat = particleSystem.Get()) coat->Stop();
    feedback.Stop();
    if (engine::ParticleSystem* effect = hitPointEffect.Get()) effect->Stop();
}

void SkewerParticlesThrower::ProcessRaycast() {
    engine::Transform* origin = raycastStartPoint.Get();
    if (!origin) return;
    const engine::Vector3 forward = origin->Forward();
    // A zero vector has no direction, and normalizing it would divide by zero.
    if (glm::length(forward) < 1e-6f) return;
    engine::RaycastHit hit;
    engine::ParticleSystem* effect = hitPointEffect.Get();
    if (engine::Physics::Raycast(origin->GetPosition(), glm::normalize(forward), hit, raycastDistance,
                                 GameLayers::CuttableForwardLayer())) {
        if (engine::Transform* marker = raycastHitPoint.Get()) marker->SetPosition(hit.point);
        if (effect) {
            effect->GetTransform()->SetPosition(hit.point);
            // Play is called only when the effect is not running, so a ray that stays on a piece
            // does not call it every frame.
            if (!effect->isPlaying()) effect->Play();
        }
    } else if (effect) {
        effect->Stop();
    }
}

}  // namespace kitchen
