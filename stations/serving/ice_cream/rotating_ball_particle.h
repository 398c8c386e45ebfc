#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"

namespace kitchen {

// A topping on the tray, picked up by the rolling ball it touches.
class RotatingBallParticle : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::GameObject> colliderRoot;

    // Kinematic without gravity, colliders off: it sticks for good.
    void DisablePhysics();
};

}  // namespace kitchen
