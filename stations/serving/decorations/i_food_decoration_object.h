#pragma once

#include "engine/util/math.h"

namespace kitchen {

// An object that flies onto the dish: where it lands and how it ends up.
class IFoodDecorationObject {
public:
    virtual ~IFoodDecorationObject() = default;
    // Added to the landing point, in world axes.
    virtual engine::Vector3 TargetPositionOffset() const = 0;
    // World Euler angles in degrees after landing.
    virtual engine::Vector3 TargetRotation() const = 0;
    // World scale after landing.
    virtual engine::Vector3 TargetScale() const = 0;
};

}  // namespace kitchen
