#pragma once

#include "engine/core/event.h"
#include "engine/util/math.h"

namespace kitchen {

// A pointer position in screen pixels (z = 0), handed to authored listeners.
using PointerPositionEvent = engine::Event<engine::Vector3>;

}  // namespace kitchen
