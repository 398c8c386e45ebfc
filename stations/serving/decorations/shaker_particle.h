#pragma once

#include "core/tableware/tableware_container.h"
#include "engine/core/component.h"
#include "engine/physics/physics_event_receiver.h"
#include "engine/physics/rigidbody.h"
#include "foundation/values/min_max.h"

namespace kitchen {

// A bit a shaker puts out: turned, sized and pushed at random as it
// starts; one that falls into a dish's trigger becomes one of the dish's
// cooked objects and travels with it, one that lands on a tray stays on it.
class ShakerParticle : public engine::Component, public engine::PhysicsEventReceiver {
public:
    // Authored.
    engine::Ref<engine::Rigidbody> rigidBody;
    bool freezeAfterCollision = false;
    MinMaxVector3 scale{engine::Vector3(1.0f), engine::Vector3(1.0f)};
    MinMaxVector3 rotation;
    bool addForce = false;
    MinMaxVector3 force;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool addTorque = false;
    MinMaxVector3 torque;
    engine::ForceMode torqueMode = engine::ForceMode::Force;

    bool IsInsideTableware() const { return isInsideTableware_; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    void Start() override;
    // Stops where it touched: no gravity, kinematic.
    void Freeze();

private:
    engine::Ref<engine::Transform> initialParent_;
    bool isInsideTableware_ = false;
};

}  // namespace kitchen
