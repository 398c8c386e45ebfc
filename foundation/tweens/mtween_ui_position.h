#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/tweens/transform_tweens.h"

namespace kitchen::MTweens {

// Moves a UI rectangle between two positions, as MTweenPosition does.
class MTweenUIPosition : public PositionTween<engine::RectTransform> {};

}  // namespace kitchen::MTweens
