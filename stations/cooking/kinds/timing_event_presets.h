#pragma once

#include <vector>

#include "engine/core/scriptable_object.h"
#include "engine/util/json.h"
#include "stations/cooking/kinds/multi_release_in_time_event_desc.h"
#include "stations/cooking/kinds/quick_time_event_descs.h"
#include "stations/cooking/kinds/release_in_time_event_desc.h"

namespace kitchen {

// Authored presets of the timed events that the frying pan, blender and oven
// play; a stage draws one of an asset's presets. A preset that does not
// parse fails the whole asset, which then keeps no presets.

// The frying pan's queues of quick-time events.
class QuickTimeEvents : public engine::ScriptableObject {
public:
    std::vector<QuickTimeEventsPreset> quickTimeEventsPresets;
    ENGINE_JSON_FIELDS(quickTimeEventsPresets)
    void FromJson(const nlohmann::json& data) override { ReadFields(data); }
};

// The frying pan's sequences of timing bars each followed by a quick-time event.
class QuickTimeEventsPairs : public engine::ScriptableObject {
public:
    std::vector<QuickTimeEventsPairsPresets> quickTimeEventsPairsPresets;
    ENGINE_JSON_FIELDS(quickTimeEventsPairsPresets)
    void FromJson(const nlohmann::json& data) override { ReadFields(data); }
};

// The frying pan's bars with several windows.
class MultiReleaseInTimeEvents : public engine::ScriptableObject {
public:
    std::vector<MultiReleaseInTimeEventDesc> multiReleaseInTimeEventsPresets;
    ENGINE_JSON_FIELDS(multiReleaseInTimeEventsPresets)
    void FromJson(const nlohmann::json& data) override { ReadFields(data); }
};

// Timed release windows of the blender and the oven.
class ReleaseInTimeEvents : public engine::ScriptableObject {
public:
    std::vector<ReleaseInTimeEventDesc> releaseInTimeEventsPresets;
    ENGINE_JSON_FIELDS(releaseInTimeEventsPresets)
    void FromJson(const nlohmann::json& data) override { ReadFields(data); }
};

}  // namespace kitchen
