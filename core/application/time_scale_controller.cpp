/*
 * Blends the engine's time scale from its value when a request is accepted to the requested one.
 * SetTimeScaleDesc stores the request and resets the timer; Update then advances the timer and
 * writes the scale until the duration is reached.
 */
#include "core/application/time_scale_controller.h"

#include <algorithm>

#include "engine/core/time.h"

namespace kitchen {

TimeScaleController::TimeScaleController(float /*timeScale*/)
    : currentTimeScale(engine::Time::TimeScale()), defaultFixedTimeScale(engine::Time::FixedDeltaTime()) {
    currentTimeScaleDesc.isForced = true;
    currentTimeScaleDesc.priority = 0;
    currentTimeScaleDesc.resultTimeScale = currentTimeScale;
    currentTimeScaleDesc.duration = 0.0f;
    (void)defaultFixedTimeScale;
}

void TimeScaleController::SetTimeScaleDesc(const TimeScaleDesc& desc) {
    // Equal priority is refused: while a priority 2 request is stored, another of 2 needs
    // isForced.
    if (!(currentTimeScaleDesc.priority < desc.priority || desc.isForced)) return;
    isDirty = true;
    startTimeScale = engine::Time::TimeScale();
    currentTimeScaleDesc = desc;
    timer = 0.0f;
}

void TimeScaleController::Update(float /*deltaTime*/) {
    const TimeScaleDesc& desc = currentTimeScaleDesc;
    // A negative duration is never carried out.
    if (!isDirty || desc.duration < 0.0f) return;
    timer += engine::Time::UnscaledDeltaTime();
    // A blend of no duration lands at once rather than dividing by it.
    const bool reached = engine::TimeReached(timer, desc.duration);
    // Going from 1 to 0 over 2 seconds, t is 0.25 after 0.5 seconds and the scale 0.75 without a
    // curve.
    float t = reached ? 1.0f : timer / desc.duration;
    if (desc.curve) t = desc.curve->Evaluate(t);
    t = std::clamp(t, 0.0f, 1.0f);
    engine::Time::SetTimeScale(startTimeScale + (desc.resultTimeScale - startTimeScale) * t);
    if (reached) isDirty = false;
}

}  // namespace kitchen
