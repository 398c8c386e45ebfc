#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_event_receiver.h"

namespace kitchen {

class CollisionHandler;

using CollisionHandlerEvent = engine::Event<CollisionHandler*, const engine::Collision&>;

// Turns the collisions of its object into events other components listen
// to: enter when a collision starts, exit when it ends. The stay event is
// never raised.
class CollisionHandler : public engine::Component, public engine::PhysicsEventReceiver {
public:
    CollisionHandlerEvent collisionEnterEvent;
    CollisionHandlerEvent collisionStayEvent;
    CollisionHandlerEvent collisionExitEvent;

    CollisionHandlerEvent& CollisionEnterEvent() { return collisionEnterEvent; }
    CollisionHandlerEvent& CollisionStayEvent() { return collisionStayEvent; }
    CollisionHandlerEvent& CollisionExitEvent() { return collisionExitEvent; }

    void OnCollisionEnter(const engine::Collision& collision) override {
        collisionEnterEvent.Invoke(this, collision);
    }
    void OnCollisionExit(const engine::Collision& collision) override {
        collisionExitEvent.Invoke(this, collision);
    }
};

}  // namespace kitchen
