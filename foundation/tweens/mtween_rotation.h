#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/space.h"

namespace kitchen::MTweens {

// Turns a transform between two Euler-angle rotations (degrees).
class MTweenRotation : public MTween {
public:
    // Euler: the angle vectors are interpolated spherically (factor limited
    // to 0..1); Default: the two rotations are blended as quaternions
    // (factor not limited).
    enum class RotationType : int { Euler = 0, Default = 1 };

    engine::Transform* Target() const { return target.Get(); }
    MTweens::Space Space() const { return space; }
    void SetSpace(MTweens::Space s) { space = s; }
    RotationType CurrentRotationType() const { return rotationType; }
    void SetCurrentRotationType(RotationType t) { rotationType = t; }
    const engine::Vector3& StartRotation() const { return startRotation; }
    void SetStartRotation(const engine::Vector3& v) { startRotation = v; }
    const engine::Vector3& EndRotation() const { return endRotation; }
    void SetEndRotation(const engine::Vector3& v) { endRotation = v; }

    MTweens::Space space = Space::Local;
    RotationType rotationType = RotationType::Euler;
    engine::Ref<engine::Transform> target;
    engine::Vector3 startRotation{0.0f};
    engine::Vector3 endRotation{0.0f};

protected:
    void UpdateInternal(float factor) override;
};

// Writes a rotation in the given space.
void ApplyRotation(engine::Transform* target, Space space, const engine::Quaternion& rotation);

}  // namespace kitchen::MTweens
