#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "world/content/kinds/content_item.h"
#include "world/content/unlock_content_road_serialized.h"

namespace kitchen {

// The items unlocked day by day, as the catalogue's items. Day numbers are
// kept as given: neither sorted nor unique.
class UnlockContentRoad {
public:
    struct Day {
        int dayNumber = 0;
        std::vector<engine::Ref<ContentItem>> unlockedItems;
    };

    // The first day of the number.
    bool TryGetDay(int dayNumber, const Day*& day) const;

    // The record's days over the items by identification key (exact case);
    // empty and unknown keys are skipped and a day left with no item is
    // dropped. The keys that matched nothing are added to unmatched.
    static UnlockContentRoad Create(const UnlockContentRoadSerialized& record,
                                    const std::vector<ContentItem*>& contentItems,
                                    std::vector<std::string>* unmatched = nullptr);

    std::vector<Day> days;
};

}  // namespace kitchen
