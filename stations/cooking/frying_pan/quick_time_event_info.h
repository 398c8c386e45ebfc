#pragma once

#include "engine/core/event.h"
#include "stations/cooking/timing/quick_time_event.h"

namespace kitchen {

// A queued quick-time event: the made event, the quiet before it and the
// time allowed to answer it.
struct QuickTimeEventInfo {
    engine::Ref<QuickTimeEvent> quickTimeEvent;
    float delay = 0.0f;
    float duration = 0.0f;
};

using QuickTimeEventInfoEvent = engine::Event<QuickTimeEventInfo>;

}  // namespace kitchen
