/*
 * Pushes bodies inside a trigger towards a plane that is rebuilt from the target transform at
 * every contact step. The pushing itself is left to a PD controller, which gets a target position
 * for the body.
 */
#include "stations/serving/props/force_area.h"

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {

namespace {

engine::Vector3 Forward(const engine::Transform& t) {
    const engine::Vector3 forward = t.Forward();
    const float length = engine::math::Magnitude(forward);
    // A forward vector too short to normalise becomes zero instead of dividing by almost nothing.
    return length > 0.00001f ? forward / length : engine::Vector3(0.0f);
}

}  // namespace

void ForceArea::Awake() {
    _cachedBoxCollider = GetComponent<engine::BoxCollider>();
    UpdatePlane();
}

bool ForceArea::UpdatePlane() {
    engine::Transform* to = toTransform.Get();
    if (!to) return false;
    const engine::Vector3 normal = Forward(*to);
    _plane.normal = normal;
    // Chosen so that dot(normal, p) + distance is zero for points on the plane.
    _plane.distance = -engine::math::Dot(normal, to->GetPosition());
    return true;
}

void ForceArea::OnTriggerStay(engine::Collider* other) {
    engine::Rigidbody* body = other ? other->GetAttachedRigidbody() : nullptr;
    if (!body || body->IsKinematic()) return;
    // The target may move.
    if (!UpdatePlane()) return;
    const engine::Vector3 forward = _plane.normal;
    const engine::Vector3 position = other->GetTransform()->GetPosition();
    const float d = std::fabs(_plane.GetDistanceToPoint(position));
    const engine::Vector3 nearest = other->ClosestPoint(position - forward * d);
    const float s = _plane.GetDistanceToPoint(nearest);
    // For a sphere of radius 1 centred 3 above the plane, the nearest surface point is at 2, so
    // the target is 3 - 2 = 1 and the sphere just touches.
    const engine::Vector3 target = position - forward * s;
    CommonUtility::MovePDControllerBody(target, engine::Vector3(0.0f), frequency, damping, *body);
}

}  // namespace kitchen
