#pragma once

#include "engine/core/component.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_event_receiver.h"
#include "engine/util/math.h"

namespace kitchen {

// A trigger volume that drives every dynamic body staying in it towards a
// plane, so that the body's surface nearest the plane comes to rest on it.
// The plane passes through toTransform, its normal toTransform's forward.
class ForceArea : public engine::Component, public engine::PhysicsEventReceiver {
public:
    engine::Ref<engine::Transform> toTransform;
    // Stiffness and damping ratio of the drive.
    float frequency = 10.0f;
    float damping = 4.0f;

    const engine::Plane& CurrentPlane() const { return _plane; }

    void OnTriggerStay(engine::Collider* other) override;

protected:
    void Awake() override;

private:
    // False without a target.
    bool UpdatePlane();

    engine::Ref<engine::BoxCollider> _cachedBoxCollider;
    engine::Plane _plane;
};

}  // namespace kitchen
