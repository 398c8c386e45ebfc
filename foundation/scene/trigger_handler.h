#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_event_receiver.h"

namespace kitchen {

class TriggerHandler;

using TriggerHandlerEvent = engine::Event<TriggerHandler*, engine::Collider*>;

// Turns the trigger contacts of its object into events: enter when another
// collider comes in, exit when it leaves. The stay event is never raised.
class TriggerHandler : public engine::Component, public engine::PhysicsEventReceiver {
public:
    TriggerHandlerEvent triggerEnterEvent;
    TriggerHandlerEvent triggerStayEvent;
    TriggerHandlerEvent triggerExitEvent;

    TriggerHandlerEvent& TriggerEnterEvent() { return triggerEnterEvent; }
    TriggerHandlerEvent& TriggerStayEvent() { return triggerStayEvent; }
    TriggerHandlerEvent& TriggerExitEvent() { return triggerExitEvent; }

    void OnTriggerEnter(engine::Collider* other) override { triggerEnterEvent.Invoke(this, other); }
    void OnTriggerExit(engine::Collider* other) override { triggerExitEvent.Invoke(this, other); }
};

}  // namespace kitchen
