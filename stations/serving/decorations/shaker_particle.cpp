/*
 * Gives a particle its random start and then keeps its parent in step with what it lies in. Start
 * stores the original parent, the trigger enter moves the particle under a tray or a dish, and the
 * trigger exit puts it back. isInsideTableware_ gives the dish precedence over the tray while the
 * particle is inside one.
 */
#include "stations/serving/decorations/shaker_particle.h"

#include "core/tableware/tray.h"
#include "engine/physics/collider.h"
#include "foundation/values/transform_extension.h"

namespace kitchen {

void ShakerParticle::Start() {
    engine::Transform* t = GetTransform();
    initialParent_ = t->GetParent();
    t->SetRotation(engine::math::Euler(rotation.Random()));
    TransfromExtension::SetGlobalScale(t, scale.Random());
    engine::Rigidbody* body = rigidBody.Get();
    if (!body) return;
    if (addForce) body->AddForce(force.Random(), forceMode);
    if (addTorque) body->AddTorque(torque.Random(), torqueMode);
}

void ShakerParticle::Freeze() {
    if (engine::Rigidbody* body = rigidBody.Get()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
}

void ShakerParticle::OnCollisionEnter(const engine::Collision& /*collision*/) {
    if (freezeAfterCollision) Freeze();
}

void ShakerParticle::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    // Once the particle is in a dish, touching the tray no longer takes it out of that dish.
    if (Tray* tray = other->GetComponentInParent<Tray>(); tray && !isInsideTableware_) {
        GetTransform()->SetParent(tray->GetTransform(), true);
        return;
    }
    auto* dish = other->GetComponentInParent<TablewareContainer>();
    if (!dish) return;
    GetTransform()->SetParent(dish->ObjectParentTransform() ? dish->ObjectParentTransform() : dish->GetTransform(), true);
    // The Holds check keeps the body from being listed twice when several of the dish's colliders
    // are entered.
    if (engine::Rigidbody* body = rigidBody.Get(); body && !dish->Holds(body)) dish->CookedObjects().emplace_back(body);
    isInsideTableware_ = true;
}

void ShakerParticle::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    if (other->GetComponentInParent<Tray>()) {
        // Leaving the tray matters only outside a dish; a particle inside one keeps the dish as
        // its parent.
        if (!isInsideTableware_) GetTransform()->SetParent(initialParent_.Get(), true);
        return;
    }
    auto* dish = other->GetComponentInParent<TablewareContainer>();
    if (!dish) return;
    GetTransform()->SetParent(initialParent_.Get(), true);
    if (engine::Rigidbody* body = rigidBody.Get())
        std::erase_if(dish->CookedObjects(), [body](const engine::Ref<engine::Rigidbody>& r) { return r.Get() == body; });
    isInsideTableware_ = false;
}

}  // namespace kitchen
