// The equipment catalogue: items' keys and open flags, the road built from
// its serialized form, and the remote road that replaces it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/util/json.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/support/engine_fixture.h"
#include "world/content/content_manager.h"

namespace kitchen {
namespace {

using Kind = ContentItem::ContentItemType;

class ContentRoadTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pan = Add("pan", Kind::FryingPan);
        blender = Add("mix", Kind::Blender);
    }
    ContentItem* Add(const std::string& key, Kind kind) {
        auto item = std::make_unique<ContentItem>();
        item->itemKey = key;
        item->itemType = kind;
        return manager.AddContentItem(std::move(item));
    }
    static UnlockContentRoadSerialized Record(const std::string& json) {
        UnlockContentRoadSerialized record;
        EXPECT_TRUE(engine::json::FromJson(json, record));
        return record;
    }
    static std::vector<std::pair<int, std::vector<std::string>>> Days(const UnlockContentRoad& road) {
        std::vector<std::pair<int, std::vector<std::string>>> days;
        for (const auto& day : road.days) {
            std::vector<std::string> keys;
            for (const auto& item : day.unlockedItems) keys.push_back(item->IdentificationKey());
            days.emplace_back(day.dayNumber, keys);
        }
        return days;
    }

    ContentManager manager;
    ContentItem* pan = nullptr;
    ContentItem* blender = nullptr;
};

TEST_F(ContentRoadTest, AnItemIsKnownByKeyAndKindAndRemembersBeingOpen) {
    EXPECT_EQ(pan->IdentificationKey(), "pan_FryingPan");
    EXPECT_FALSE(pan->IsOpen()) << "nothing stored: the default";
    blender->isDefaultOpen = true;
    EXPECT_TRUE(blender->IsOpen());
    const int flushes = prefs->FlushCount();
    pan->SetIsOpen(true);
    EXPECT_TRUE(CustomPrefs::GetBool("pan_FryingPan_is_open", false));
    EXPECT_TRUE(pan->IsOpen());
    EXPECT_EQ(prefs->FlushCount(), flushes) << "no flush";
}

// Keys match exactly (case counts), empty and unknown keys are skipped, a
// day left with nothing is dropped, and repeated day numbers all stay.
TEST_F(ContentRoadTest, TheRoadResolvesItsKeysDayByDay) {
    std::vector<std::string> unmatched;
    const UnlockContentRoad road = UnlockContentRoad::Create(
        Record(R"({"days":[{"dayNumber":3,"unlockedItemsKeys":["pan_FryingPan","","PAN_FryingPan"]},)"
               R"({"dayNumber":4,"unlockedItemsKeys":["pan_fryingpan"]},)"
               R"({"dayNumber":3,"unlockedItemsKeys":["mix_Blender","pan_FryingPan"]}]})"),
        manager.CurrentContentItems(), &unmatched);
    using Day = std::pair<int, std::vector<std::string>>;
    EXPECT_EQ(Days(road), (std::vector<Day>{{3, {"pan_FryingPan"}}, {3, {"mix_Blender", "pan_FryingPan"}}}));
    EXPECT_EQ(unmatched, (std::vector<std::string>{"PAN_FryingPan", "pan_fryingpan"}));
    const UnlockContentRoad::Day* day = nullptr;
    ASSERT_TRUE(road.TryGetDay(3, day));
    EXPECT_EQ(day->unlockedItems.size(), 1u) << "the first day of the number";
    EXPECT_FALSE(road.TryGetDay(4, day));

    const UnlockContentRoadSerialized back = UnlockContentRoadSerialized::Create(road);
    EXPECT_EQ(engine::json::ToJson(back),
              R"({"days":[{"dayNumber":3,"unlockedItemsKeys":["pan_FryingPan"]},)"
              R"({"dayNumber":3,"unlockedItemsKeys":["mix_Blender","pan_FryingPan"]}]})");
}

// A remote road with days replaces the road, even one whose keys name no
// item (then with a warning naming them); no record or no days keep it.
TEST_F(ContentRoadTest, ARemoteRoadWithDaysReplacesTheRoad) {
    manager.ApplyRemotes(nullptr);
    UnlockContentRoadSerialized first = Record(R"({"days":[{"dayNumber":1,"unlockedItemsKeys":["pan_FryingPan"]}]})");
    manager.ApplyRemotes(&first);
    ASSERT_EQ(manager.UnlockContentRoad().days.size(), 1u);

    UnlockContentRoadSerialized empty = Record(R"({"days":[]})");
    manager.ApplyRemotes(&empty);
    EXPECT_EQ(manager.UnlockContentRoad().days.size(), 1u) << "an empty days array keeps the road";

    engine::LogCapture log;
    UnlockContentRoadSerialized unknown = Record(R"({"days":[{"dayNumber":2,"unlockedItemsKeys":["oven_Baker","Mix_Blender"]}]})");
    manager.ApplyRemotes(&unknown);
    EXPECT_TRUE(manager.UnlockContentRoad().days.empty());
    EXPECT_TRUE(log.HasSubstring("oven_Baker, Mix_Blender"));
}

// The authoring aids write the road and read it back through the same rule.
TEST_F(ContentRoadTest, TheRoadRoundTripsThroughItsText) {
    UnlockContentRoadSerialized record = Record(R"({"days":[{"dayNumber":5,"unlockedItemsKeys":["mix_Blender"]}]})");
    manager.ApplyRemotes(&record);
    manager.SerializeRecipes();
    EXPECT_EQ(manager.unlockContentRoadSerializedString, R"({"days":[{"dayNumber":5,"unlockedItemsKeys":["mix_Blender"]}]})");
    manager.unlockContentRoadSerializedString = R"({"days":[{"dayNumber":6,"unlockedItemsKeys":["pan_FryingPan"]}]})";
    manager.DeserializeRecipes();
    ASSERT_EQ(manager.UnlockContentRoad().days.size(), 1u);
    EXPECT_EQ(manager.UnlockContentRoad().days[0].dayNumber, 6);
}

// Every kind a recipe can unlock has an item and a box in the authored
// catalogue, and its model loads.
class AuthoredContentTest : public testing::EngineTest {};

TEST_F(AuthoredContentTest, EveryUnlockableKindHasAnItemABoxAndAModel) {
    ContentManager* content = ContentManager::Instance();
    for (Kind kind : {Kind::FryingPan, Kind::Blender, Kind::Baker, Kind::Wafflemaker, Kind::IceCream, Kind::KebabGrill}) {
        const std::vector<ContentItem*> items = content->GetContentItems(kind);
        ASSERT_EQ(items.size(), 1u) << EnumToString(kind);
        EXPECT_FALSE(items[0]->ItemKey().empty());
        EXPECT_FALSE(items[0]->ItemName().empty());
        EXPECT_FALSE(items[0]->templateAsset.assetPath.empty());
    }
    EXPECT_EQ(content->UnlockContentRoad().days.size(), 6u);
}

}  // namespace
}  // namespace kitchen
