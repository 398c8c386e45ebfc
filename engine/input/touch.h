#pragma once

#include "engine/util/math.h"

namespace engine {

// Where a finger is in its life on the current frame.
enum class TouchPhase {
    Began,       // went down this frame
    Moved,       // moved this frame
    Stationary,  // held without moving
    Ended,       // lifted this frame (gone on the next)
    Canceled,    // taken away by the system this frame (gone on the next)
};

// One finger on the screen this frame. Positions are in pixels from the
// bottom-left corner of the screen, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position{0.0f};
    // Movement since the previous frame.
    Vector2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
