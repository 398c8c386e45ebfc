/*
 * Fires one tween event, storing the loop number first so that listeners already read the new
 * currentLoop.
 */
#include "foundation/tweens/tween_event.h"

#include "engine/util/log.h"

namespace kitchen::MTweens {

void TweenEvent::Execute(int loopCount) {
    SetLoop(loopCount);
    engine::Log::Info("Execute Event " + std::to_string(loopCount) + "   " + eventName);
    currentEvent.Invoke();
    OnExecute.Invoke(eventName);
}

}  // namespace kitchen::MTweens
