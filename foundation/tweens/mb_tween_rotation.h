#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mb_tween_base.h"

namespace kitchen::Quenth {

// Turns a transform's local rotation (its own unless set) from one Euler
// rotation (degrees) to another along the shortest way; never past the ends.
class MBTweenRotation : public MBTweenBase {
public:
    // Runs the local rotation from where it is to the Euler angles.
    static MBTweenRotation* RotateTo(engine::Transform* transform, const engine::Vector3& eulerAngles,
                                     float duration);

    engine::Vector3 startRotation{0.0f};
    engine::Vector3 endRotation{0.0f};
    engine::Ref<engine::Transform> target;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

// Turns a transform's local rotation by interpolating the Euler angles
// themselves (so 0 to 270 turns three quarters, not one back).
class MBTweenRotationEulers : public MBTweenBase {
public:
    static MBTweenRotationEulers* RotateTo(engine::Transform* transform, const engine::Vector3& eulerAngles,
                                           float duration);

    engine::Vector3 startRotation{0.0f};
    engine::Vector3 endRotation{0.0f};
    engine::Ref<engine::Transform> target;

protected:
    void Awake() override;
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace kitchen::Quenth
