/*
 * Pins the number and name of each equipment kind and checks that a road record is filled from
 * JSON by its field names, so renumbering a kind or renaming a field fails here.
 */
#include <gtest/gtest.h>

#include "engine/util/json.h"
#include "tests/support/enum_kinds.h"
#include "world/content/kinds/content_item.h"
#include "world/content/unlock_content_road_serialized.h"

namespace kitchen {
namespace {

using testing::ExpectEnumKinds;

TEST(ContentKinds, ContentItemTypesHaveTheirNumbers) {
    using T = ContentItem::ContentItemType;
    ExpectEnumKinds<T>({{T::None, 0, "None"},
                        {T::FryingPan, 1, "FryingPan"},
                        {T::Blender, 2, "Blender"},
                        {T::Baker, 3, "Baker"},
                        {T::Wafflemaker, 4, "Wafflemaker"},
                        {T::IceCream, 5, "IceCream"},
                        {T::KebabGrill, 6, "KebabGrill"}});
}

TEST(ContentKinds, RemoteRoadReadsItsDaysByKey) {
    UnlockContentRoadSerialized road;
    ASSERT_TRUE(
        engine::json::FromJson(R"({"days":[{"dayNumber":3,"unlockedItemsKeys":["pan_FryingPan"]}]})", road));
    // Stops the test before days[0] is read from an empty list.
    ASSERT_EQ(road.days.size(), 1u);
    EXPECT_EQ(road.days[0].dayNumber, 3);
    // The key joins an item's own key and its kind's name with an underscore.
    EXPECT_EQ(road.days[0].unlockedItemsKeys, std::vector<std::string>{"pan_FryingPan"});
}

}  // namespace
}  // namespace kitchen
