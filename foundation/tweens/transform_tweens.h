#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/util/math.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/space.h"
#include "foundation/tweens/tween_math.h"

namespace kitchen::MTweens {

// Writes a position or a rotation in the given space.
void ApplyPosition(engine::Transform* target, Space space, const engine::Vector3& position);
void ApplyRotation(engine::Transform* target, Space space, const engine::Quaternion& rotation);

// Moves a T (a transform, or a UI rectangle) between two positions; an
// overshooting easing moves it past the end.
template <class T>
class PositionTween : public MTween {
public:
    T* Target() const { return target.Get(); }
    MTweens::Space Space() const { return space; }
    void SetSpace(MTweens::Space s) { space = s; }
    const engine::Vector3& StartPosition() const { return startPosition; }
    void SetStartPosition(const engine::Vector3& v) { startPosition = v; }
    const engine::Vector3& EndPosition() const { return endPosition; }
    void SetEndPosition(const engine::Vector3& v) { endPosition = v; }

    MTweens::Space space = Space::Local;
    engine::Ref<T> target;
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 endPosition{0.0f};

protected:
    void UpdateInternal(float factor) override {
        ApplyPosition(target.Get(), space, startPosition + factor * (endPosition - startPosition));
    }
};

// Turns a T (a transform, or a UI rectangle) between two Euler-angle
// rotations (degrees).
template <class T>
class RotationTween : public MTween {
public:
    // Euler: the angle vectors are interpolated spherically (factor limited
    // to 0..1); Default: the two rotations are blended as quaternions
    // (factor not limited).
    enum class RotationType : int { Euler = 0, Default = 1 };

    T* Target() const { return target.Get(); }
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
    engine::Ref<T> target;
    engine::Vector3 startRotation{0.0f};
    engine::Vector3 endRotation{0.0f};

protected:
    void UpdateInternal(float factor) override {
        if (!target) return;
        ApplyRotation(target.Get(), space,
                      tween_math::RotationBetween(startRotation, endRotation, factor,
                                                  rotationType == RotationType::Euler));
    }
};

}  // namespace kitchen::MTweens
