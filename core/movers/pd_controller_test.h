#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

namespace kitchen {

// Holds a rigid body on this object's own pose with PD control, at each
// physics step.
class PDControllerTest : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> body;
    float positionFrequency = 0.0f;
    float positionDamping = 0.0f;
    float angleFrequency = 0.0f;
    float angleDamping = 0.0f;

protected:
    void FixedUpdate() override;
};

}  // namespace kitchen
