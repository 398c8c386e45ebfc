/*
 * Runs a timed interpolation as a per-frame routine, and works out its duration from distance and
 * speed.
 */
#include "core/motion/timed_move.h"

#include <cmath>

#include "engine/core/time.h"

namespace kitchen {

engine::Routine TimedMove(float duration, std::function<void(float)> step, std::function<void()> onFinish) {
    float timer = 0.0f;
    while (true) {
        // Time is added before the first step: a 1 s move at 0.25 s frames steps 0.25, 0.5, 0.75,
        // then 1.
        timer += engine::Time::DeltaTime();
        // Also ends a move whose duration is not a number.
        if (!(timer < duration)) break;
        step(timer / duration);
        co_await engine::NextFrame{};
    }
    step(1.0f);
    if (onFinish) onFinish();
}

float SpeedDuration(float distance, float speed) {
    if (!(speed > 0.0f) || !(distance > 0.0f) || !std::isfinite(distance / speed)) return 0.0f;
    return distance / speed;
}

}  // namespace kitchen
