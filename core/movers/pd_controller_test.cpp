/*
 * Drives the referenced body toward this object's position and rotation each fixed step, with
 * separate frequency and damping for moving and turning; without a body it does nothing.
 */
#include "core/movers/pd_controller_test.h"

#include "foundation/utilities/common_utility.h"

namespace kitchen {

void PDControllerTest::FixedUpdate() {
    engine::Rigidbody* rigidbody = body.Get();
    if (!rigidbody) return;
    const engine::Transform* self = GetTransform();
    CommonUtility::MovePDControllerBody(self->GetPosition(), engine::Vector3(0.0f), positionFrequency,
                                        positionDamping, *rigidbody);
    CommonUtility::RotatePDControllerBody(self->GetRotation(), angleFrequency, angleDamping, *rigidbody);
}

}  // namespace kitchen
