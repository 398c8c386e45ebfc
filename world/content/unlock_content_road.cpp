/*
 * Turns the serialized road's item keys into references to the catalogue's items and finds a day
 * by its number, keeping the days in the record's order.
 */
#include "world/content/unlock_content_road.h"

namespace kitchen {

bool UnlockContentRoad::TryGetDay(int dayNumber, const Day*& day) const {
    day = nullptr;
    for (const Day& each : days)
        if (each.dayNumber == dayNumber) {
            // Points into days, so it is valid only until that vector is changed or destroyed.
            day = &each;
            return true;
        }
    return false;
}

UnlockContentRoad UnlockContentRoad::Create(const UnlockContentRoadSerialized& record,
                                            const std::vector<ContentItem*>& contentItems,
                                            std::vector<std::string>* unmatched) {
    UnlockContentRoad road;
    for (const UnlockContentRoadSerialized::Day& serialized : record.days) {
        Day day;
        day.dayNumber = serialized.dayNumber;
        for (const std::string& key : serialized.unlockedItemsKeys) {
            if (key.empty()) continue;
            ContentItem* found = nullptr;
            // If two items share a key, the first in the list wins.
            for (ContentItem* item : contentItems)
                if (item && item->IdentificationKey() == key) {
                    found = item;
                    break;
                }
            if (found)
                day.unlockedItems.emplace_back(found);
            else if (unmatched)
                unmatched->push_back(key);
        }
        // A day 3 with "pan_FryingPan" and one unknown key keeps its single known item; with only
        // the unknown key, day 3 is left out.
        if (!day.unlockedItems.empty()) road.days.push_back(std::move(day));
    }
    return road;
}

}  // namespace kitchen
