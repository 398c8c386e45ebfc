/*
 * Writes a road back as day numbers and item keys, the reverse of UnlockContentRoad::Create.
 */
#include "world/content/unlock_content_road_serialized.h"

#include "world/content/unlock_content_road.h"

namespace kitchen {

UnlockContentRoadSerialized UnlockContentRoadSerialized::Create(const UnlockContentRoad& road) {
    UnlockContentRoadSerialized record;
    for (const UnlockContentRoad::Day& day : road.days) {
        Day serialized;
        serialized.dayNumber = day.dayNumber;
        for (const auto& item : day.unlockedItems)
            if (item) serialized.unlockedItemsKeys.push_back(item->IdentificationKey());
        // A day whose items are all gone is still written, with an empty key list; reading it back
        // drops it.
        record.days.push_back(std::move(serialized));
    }
    return record;
}

}  // namespace kitchen
