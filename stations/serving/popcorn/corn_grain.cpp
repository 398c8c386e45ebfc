/*
 * Switches a kernel from a fixed trigger to a falling body, looking up its physics components on
 * first use.
 */
#include "stations/serving/popcorn/corn_grain.h"

#include "engine/core/game_object.h"

namespace kitchen {

engine::Rigidbody* CornGrain::CachedRigidbody() {
    // An empty result is not final: the lookup runs again on the next call.
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
    return _rigidbody.Get();
}

engine::Collider* CornGrain::CachedCollider() {
    if (!_collider) _collider = GetComponent<engine::Collider>();
    return _collider.Get();
}

void CornGrain::Pill(const engine::Vector3& force, engine::ForceMode forceMode, const engine::Vector3& torque,
                     engine::ForceMode torqueMode) {
    if (engine::Collider* collider = CachedCollider()) collider->SetIsTrigger(false);
    engine::Rigidbody* body = CachedRigidbody();
    if (!body) return;
    // The body must stop being kinematic before the pushes below, because a kinematic body does
    // not respond to forces.
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->AddForce(force, forceMode);
    body->AddTorque(torque, torqueMode);
}

}  // namespace kitchen
