#pragma once

#include <string>
#include <vector>

#include "engine/util/json.h"

namespace kitchen {

// The content unlock road as the remote configuration sends it: per day, the
// identification keys of the items unlocked that day.
struct UnlockContentRoadSerialized {
    struct Day {
        int dayNumber = 0;
        std::vector<std::string> unlockedItemsKeys;
        ENGINE_JSON_RECORD(Day, dayNumber, unlockedItemsKeys)
    };
    std::vector<Day> days;
    ENGINE_JSON_RECORD(UnlockContentRoadSerialized, days)
};

}  // namespace kitchen
