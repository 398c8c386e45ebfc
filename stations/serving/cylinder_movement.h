#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/values/min_max.h"
#include "stations/serving/cylinder_path.h"

namespace kitchen {

// The authored cylinder a stage drags its tool over (the popcorn peeler,
// the skewer's thrower): how fast a drag moves it round and up, the
// cylinder's foot, height, radius and front arc, and the segment the tool
// stays aimed at.
struct CylinderMovement {
    struct AnimationInfo {
        float delay = 0.0f;
        float duration = 0.5f;
        engine::AnimationCurve curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    };

    float horizontalSpeed = 1.0f;
    float verticalSpeed = 1.0f;
    engine::Ref<engine::Transform> movementCenterTransform;
    float movementHeight = 1.0f;
    float movementRadius = 1.0f;
    MinMaxFloat movementAngle{181.0f, 359.0f};
    engine::Ref<engine::Transform> lookAtBottomTransform;
    engine::Ref<engine::Transform> lookAtTopTransform;

    // The cylinder's foot, or the fallback without one.
    engine::Vector3 CylinderFoot(const engine::Vector3& fallback) const {
        return movementCenterTransform ? movementCenterTransform->GetPosition() : fallback;
    }
    // The unit vector from p to its aim on the segment (from the foot when
    // no bottom is set, and flat at the bottom when no top is).
    engine::Vector3 AimDirection(const engine::Vector3& p, const engine::Vector3& foot) const {
        const engine::Vector3 b = lookAtBottomTransform ? lookAtBottomTransform->GetPosition() : foot;
        const engine::Vector3 t = lookAtTopTransform ? lookAtTopTransform->GetPosition() : b;
        return CylinderPath::ForwardDirection(p, b, t);
    }
};

}  // namespace kitchen
