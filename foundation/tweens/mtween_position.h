#pragma once

#include "engine/core/transform.h"
#include "foundation/tweens/transform_tweens.h"

namespace kitchen::MTweens {

// Moves a transform between two positions; an overshooting easing moves it
// past the end.
class MTweenPosition : public PositionTween<engine::Transform> {};

}  // namespace kitchen::MTweens
