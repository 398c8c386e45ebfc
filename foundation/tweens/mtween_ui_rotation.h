#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/tweens/transform_tweens.h"

namespace kitchen::MTweens {

// Turns a UI rectangle between two Euler-angle rotations, as MTweenRotation.
class MTweenUIRotation : public RotationTween<engine::RectTransform> {};

}  // namespace kitchen::MTweens
