#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace kitchen {

// The stepping shared by the timed moves of the camera, the containers and
// the drag changes: step(f) runs with f = elapsed / duration, the first time
// within the starting call and then once per frame on scaled frame time; the
// last step gets f = 1 and is followed by onFinish (when set). A duration of
// 0 or less finishes in the first step.
engine::Routine TimedMove(float duration, std::function<void(float)> step, std::function<void()> onFinish);

// Seconds a move of this length takes at this speed; 0, so that the move
// lands at once, for a speed of 0 or less or a length of 0.
float SpeedDuration(float distance, float speed);

}  // namespace kitchen
