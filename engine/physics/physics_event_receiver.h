#pragma once

namespace engine {

class Collider;
struct Collision;

// Mixin for components that want the physics events of their object:
// derive from Component and from this, and override what you need.
//
// Events are raised after each fixed step to the enabled components of
// active objects: on both colliders' objects and, when a collider belongs to
// a body on another object, on the body's object too. A trigger event needs
// a body (dynamic or kinematic) on at least one side; a collision needs a
// dynamic body on one side. Enter comes on the first step two colliders
// touch, Stay on every later step, Exit on the first step they don't.
// Disabling or destroying either collider (or its object) ends the contact
// without an Exit; a trigger that is switched on reports what is already
// inside it as entering.
class PhysicsEventReceiver {
public:
    PhysicsEventReceiver();
    PhysicsEventReceiver(const PhysicsEventReceiver&);
    PhysicsEventReceiver& operator=(const PhysicsEventReceiver&) = default;
    virtual ~PhysicsEventReceiver();

    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // How many receivers exist; the world skips delivery while there are none.
    static int LiveCount();
};

}  // namespace engine
