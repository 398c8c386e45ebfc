/*
 * Registers the toppings authored under the tray as its held objects when it wakes, including
 * inactive ones. Toppings without a rigid body are left out, and without a parent transform
 * nothing is registered.
 */
#include "stations/serving/ice_cream/ice_cream_particles_tray.h"

#include <vector>

#include "stations/serving/ice_cream/rotating_ball_particle.h"

namespace kitchen {

void IceCreamParticlesTray::Awake() {
    TablewareContainer::Awake();
    engine::Transform* parent = ObjectParentTransform();
    if (!parent) return;
    std::vector<engine::Rigidbody*> toppings;
    for (RotatingBallParticle* topping : parent->GetGameObject()->GetComponentsInChildren<RotatingBallParticle>(true))
        if (engine::Rigidbody* body = topping->rigidBody.Get()) toppings.push_back(body);
    PutCookedObjectsInside(toppings);
}

}  // namespace kitchen
