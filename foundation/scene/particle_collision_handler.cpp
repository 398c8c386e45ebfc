/*
 * Forwards particle collisions to listeners, reading the records of the object hit into one reused
 * buffer.
 */
#include "foundation/scene/particle_collision_handler.h"

#include "engine/core/game_object.h"

namespace kitchen {

void ParticleCollisionHandler::Awake() {
    _part = GetComponent<engine::ParticleSystem>();
    _collisionEvents.clear();
}

void ParticleCollisionHandler::OnParticleCollision(engine::GameObject& other) {
    engine::ParticleSystem* part = _part.Get();
    // Covers a collision that arrives while the cached reference is empty.
    if (!part) part = (_part = GetComponent<engine::ParticleSystem>()).Get();
    if (!part) return;
    const int count = part->GetCollisionEvents(&other, _collisionEvents);
    // The next collision refills this buffer, so listeners must copy what they keep.
    _particleCollisionRelayEvent.Invoke(this, &other, _collisionEvents, count);
}

void ParticleCollisionHandler::OnDestroy() {
    _particleCollisionRelayEvent.RemoveAllListeners();
}

}  // namespace kitchen
