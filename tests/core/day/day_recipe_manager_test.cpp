/*
 * Checks how a reward item is chosen for a day event. The locked keys of the event's own list are
 * tried first, then the default list, then the consumables, and one random draw seeded by the day
 * decides among the keys of the first list that still has some. The day follows from the level
 * number held in StatisticsManager, so the tests set the level before they pick. The fixture fills
 * a short schedule, a shop and a manager by hand, while the last test loads the authored settings
 * and checks them against the authored shop.
 */
#include "core/day/day_recipe_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/recipes/recipe_manager.h"
#include "economy/items/cook_shop_items.h"
#include "economy/items/currency_shop_items.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/knife_shop_item.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/shop_catalog_double.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class DayRecipeManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        catalog = std::make_unique<testing::ShopCatalogDouble>();
        // Three days of 2, 1 and 3 salads; the second is a fish day.
        auto* schedule = static_cast<RecipeManager*>(
            engine::Assets::RegisterAsset("RecipeManager", std::make_unique<RecipeManager>()));
        // Levels count through the slots from 0: levels 0 and 1 are day 0, level 2 is day 1 and
        // levels 3 to 5 are day 2.
        for (int slots : {2, 1, 3}) {
            RecipeRandomDaySet day;
            day.recipes.resize(static_cast<size_t>(slots));
            for (auto& slot : day.recipes) slot.resultType = RecipeResultType::Salad;
            schedule->randomData.recipeDaysSets.push_back(day);
        }
        schedule->randomData.recipeDaysSets[1].dayEventType = DayEventType::FishDay;
        // Days past the list repeat this copy of the three-slot day, so levels 6 to 8 form day 3.
        schedule->randomData.cycleRecipeDaysSets = {schedule->randomData.recipeDaysSets[2]};

        // The seed is added to the day number, so day 1 draws with 41 and day 2 with 42.
        manager.randomSeed = 40;
        DayEventInfo fish;
        fish.dayEventType = DayEventType::FishDay;
        fish.rewardItems = {"111", "114", "16"};
        // A record with an empty reward list is a different case from an event that has no record
        // at all; both must reach the defaults.
        DayEventInfo emptyHalloween;
        emptyHalloween.dayEventType = DayEventType::Halloween;
        manager.dayEventInfos = {fish, emptyHalloween};
        manager.defaultRewardItems = {"15", "81"};
        manager.consumableRewardItems = {"61"};

        catalog->Add<IngredientShopItem>("111");
        catalog->Add<IngredientShopItem>("114");
        catalog->Add<KnifeShopItem>("16");
        catalog->Add<KnifeShopItem>("15");
        catalog->Add<CookBodyShopItem>("81");
        catalog->Add<CoinsShopItem>("61")->consumable = true;
    }
    void TearDown() override {
        // Freed in the reverse order of SetUp, while the engine is still up.
        catalog.reset();
        EngineTest::TearDown();
    }

    static void SetLevel(int level) { StatisticsManager::Instance()->CurrentLevelNumber() = level; }

    // What the pick must be: one draw over the locked keys, seeded by the day.
    std::string Expected(int day, const std::vector<std::string>& lockedKeys) const {
        // The keys must be in the order of the reward list and not be empty, because the draw is
        // an index into them. With three keys the range is 0 to 2, and with one left it is 0.
        engine::Random::InitState(day + manager.randomSeed);
        return lockedKeys[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lockedKeys.size())))];
    }
    std::string Pick(DayEventType type) const {
        ShopItemBase* item = nullptr;
        // A failed pick becomes an empty string, which matches no key, so the caller's comparison
        // fails instead of a null item being read.
        if (!manager.TryGetShopItem(type, item)) return "";
        EXPECT_NE(item, nullptr);
        return item ? item->ContentKey() : "";
    }
    void OpenItem(const char* key) { catalog->Find(key)->Open(OpenItemMethodType::Free, nullptr); }

    std::unique_ptr<testing::ShopCatalogDouble> catalog;
    DayRecipeManager manager;
};

TEST_F(DayRecipeManagerTest, PickIsSeededByTheDaySoEveryScreenOfTheDayGetsTheSameItem) {
    SetLevel(2);  // day 1
    const std::string first = Pick(DayEventType::FishDay);
    // Moves the shared random state elsewhere, so an equal second pick proves that the manager
    // seeds the draw itself.
    engine::Random::InitState(999);
    EXPECT_EQ(Pick(DayEventType::FishDay), first);
    EXPECT_EQ(first, Expected(1, {"111", "114", "16"}));

    SetLevel(5);  // day 2
    EXPECT_EQ(Pick(DayEventType::FishDay), Expected(2, {"111", "114", "16"}));
    SetLevel(8);  // day 3, the first pass of the cycle
    EXPECT_EQ(Pick(DayEventType::FishDay), Expected(3, {"111", "114", "16"}));
}

TEST_F(DayRecipeManagerTest, OpenItemsFallThroughToTheDefaultThenTheConsumableRewards) {
    SetLevel(0);
    OpenItem("111");
    // An opened key leaves the list before the draw, so the range shrinks from three to two and
    // the same seed may land on another item.
    EXPECT_EQ(Pick(DayEventType::FishDay), Expected(0, {"114", "16"}));
    OpenItem("114");
    OpenItem("16");
    EXPECT_EQ(Pick(DayEventType::FishDay), Expected(0, {"15", "81"}));
    OpenItem("15");
    // With a single candidate the result does not depend on the seed, so the key is written out.
    EXPECT_EQ(Pick(DayEventType::FishDay), "81");
    OpenItem("81");
    // A consumable never stays open, so it is offered again and again.
    OpenItem("61");
    EXPECT_EQ(Pick(DayEventType::FishDay), "61");

    manager.consumableRewardItems.clear();
    // Starts as a real item, so the null check below proves that a failed call clears the output
    // and does not merely leave it alone.
    ShopItemBase* item = catalog->Find("15");
    EXPECT_FALSE(manager.TryGetShopItem(DayEventType::FishDay, item));
    EXPECT_EQ(item, nullptr);
}

TEST_F(DayRecipeManagerTest, EventsWithoutRewardsOrRecordsPickFromTheFallbacks) {
    SetLevel(0);
    // Halloween has a record without rewards, while None and SweetDay have no record; all three
    // must draw from the same two default keys.
    for (DayEventType type : {DayEventType::None, DayEventType::Halloween, DayEventType::SweetDay}) {
        SCOPED_TRACE(EnumToString(type));
        EXPECT_EQ(Pick(type), Expected(0, {"15", "81"}));
    }
}

TEST_F(DayRecipeManagerTest, EventRecordIsTheFirstOfItsType) {
    DayEventInfo second;
    second.dayEventType = DayEventType::FishDay;
    second.eventName = "second";
    manager.dayEventInfos.push_back(second);
    const DayEventInfo* info = nullptr;
    ASSERT_TRUE(manager.TryGetDayEvent(DayEventType::FishDay, info));
    // The result points into the manager's own vector. The address is taken after push_back, which
    // may move the elements.
    EXPECT_EQ(info, &manager.dayEventInfos[0]);
    // The pointer still holds the fish record here, so this also shows that a miss resets it to
    // null.
    EXPECT_FALSE(manager.TryGetDayEvent(DayEventType::TropicThunder, info));
    EXPECT_EQ(info, nullptr);
}

TEST_F(DayRecipeManagerTest, RewardKeysTheShopDoesNotHaveAreSkippedWithAWarning) {
    manager.defaultRewardItems = {"999", "81"};
    LogCapture log;
    const auto items = manager.DefaultRewardItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->ContentKey(), "81");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "DayRecipeManager: reward item 999 is not in the shop"));
}

TEST(DayRecipeManagerContentTest, AuthoredEventsCoverEveryEventWithRewardsFromTheShop) {
    // This test does not use the fixture, so it resets the engine itself, here and again at its
    // end.
    engine::Engine::Reset();
    testing::ShopCatalogDouble shop;
    ASSERT_TRUE(shop.LoadAuthored());
    LogCapture log;
    auto* authored = engine::Assets::LoadSettings<DayRecipeManager>("DayRecipeManager");
    ASSERT_NE(authored, nullptr);

    std::set<DayEventType> covered;
    for (const auto& info : authored->DayEventInfos()) {
        SCOPED_TRACE(EnumToString(info.dayEventType));
        // insert reports false in second when the type was already there, which catches two
        // records for one event.
        EXPECT_TRUE(covered.insert(info.dayEventType).second) << "one record per event";
        EXPECT_FALSE(info.eventName.empty());
        EXPECT_FALSE(info.recipeResultTypes.empty());
        EXPECT_FALSE(info.recipeResultInfos.empty());
        // Keys the shop lacks are dropped from the resolved list, so a shorter list means a bad
        // key in the settings.
        EXPECT_EQ(info.RewardItems().size(), info.rewardItems.size());
        for (ShopItemBase* item : info.RewardItems()) EXPECT_FALSE(item->IsDefault()) << item->ContentKey();
    }
    for (const auto& member : EnumMembers<DayEventType>()) {
        if (member.value == DayEventType::None) continue;
        EXPECT_TRUE(covered.count(member.value)) << member.name;
    }
    EXPECT_EQ(authored->DefaultRewardItems().size(), authored->defaultRewardItems.size());
    // An empty list would let the loop below pass without checking anything, and would leave the
    // pick without its last fallback.
    ASSERT_FALSE(authored->ConsumableRewardItems().empty());
    for (ShopItemBase* item : authored->ConsumableRewardItems()) EXPECT_TRUE(item->IsConsumable());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    engine::Engine::Reset();
}

}  // namespace
}  // namespace kitchen
