#pragma once

#include <cstdint>

#include "engine/core/event.h"

namespace kitchen {

// The main direction of a swipe.
enum class Direction : int32_t {
    None = 0,
    Up = 1,
    Down = 2,
    Right = 3,
    Left = 4,
};

using DragDirectionEvent = engine::Event<Direction>;

}  // namespace kitchen
