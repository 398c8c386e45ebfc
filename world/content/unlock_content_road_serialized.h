#pragma once

#include <string>
#include <vector>

#include "engine/util/json.h"

namespace kitchen {

class UnlockContentRoad;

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

    // The road's days in order with their items' keys; items gone are skipped.
    static UnlockContentRoadSerialized Create(const UnlockContentRoad& road);
};

}  // namespace kitchen
