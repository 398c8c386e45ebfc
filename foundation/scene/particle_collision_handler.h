#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/particles/particle_system.h"

namespace kitchen {

class ParticleCollisionHandler;

// (the relay, the object hit, its collision records, how many there are)
using ParticleCollisionRelayEvent = engine::Event<ParticleCollisionHandler*, engine::GameObject*,
                                                  const std::vector<engine::ParticleCollisionEvent>&, int>;

// On a particle system: raises its event for each object the particles hit,
// with that object's collision records. Listeners end with the component.
class ParticleCollisionHandler : public engine::Component, public engine::ParticleCollisionReceiver {
public:
    kitchen::ParticleCollisionRelayEvent _particleCollisionRelayEvent;

    kitchen::ParticleCollisionRelayEvent& ParticleCollisionRelayEvent() {
        return _particleCollisionRelayEvent;
    }

    void OnParticleCollision(engine::GameObject& other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ParticleSystem> _part;
    // Reused between collisions.
    std::vector<engine::ParticleCollisionEvent> _collisionEvents;
};

}  // namespace kitchen
