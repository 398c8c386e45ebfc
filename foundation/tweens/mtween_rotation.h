#pragma once

#include "engine/core/transform.h"
#include "foundation/tweens/transform_tweens.h"

namespace kitchen::MTweens {

// Turns a transform between two Euler-angle rotations (degrees).
class MTweenRotation : public RotationTween<engine::Transform> {};

}  // namespace kitchen::MTweens
