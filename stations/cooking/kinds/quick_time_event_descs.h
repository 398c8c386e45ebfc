#pragma once

#include <cstdint>
#include <vector>

#include "engine/util/json.h"
#include "stations/cooking/kinds/release_in_time_event_desc.h"

namespace kitchen {

// The gesture a quick-time event asks for.
enum class QuickTimeEventType : int32_t { None = 0, SwipeUp = 1, SwipeRight = 2, SwipeLeft = 3, SwipeDown = 4, Tap = 5 };

// One queued quick-time event: wait delay seconds, then allow duration.
struct QuickTimeEventDesc {
    QuickTimeEventType quickTimeEventType = QuickTimeEventType::None;
    float delay = 0.0f;
    float duration = 0.0f;

    ENGINE_JSON_RECORD(QuickTimeEventDesc, quickTimeEventType, delay, duration)
};

// One queue of quick-time events.
struct QuickTimeEventsPreset {
    std::vector<QuickTimeEventDesc> quickTimeEventDescs;

    ENGINE_JSON_RECORD(QuickTimeEventsPreset, quickTimeEventDescs)
};

// A quick-time event after a timing bar.
struct QuickTimeEventsPairDesc {
    QuickTimeEventDesc quickTimeEvent;
    ReleaseInTimeEventDesc releaseInTimeEventDesc;

    ENGINE_JSON_RECORD(QuickTimeEventsPairDesc, quickTimeEvent, releaseInTimeEventDesc)
};

// One sequence of pairs.
struct QuickTimeEventsPairsPresets {
    std::vector<QuickTimeEventsPairDesc> quickTimeEventsPairsPresets;

    ENGINE_JSON_RECORD(QuickTimeEventsPairsPresets, quickTimeEventsPairsPresets)
};

}  // namespace kitchen
