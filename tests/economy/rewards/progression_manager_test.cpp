/*
 * Checks how a progress bar leads the player through a schedule of shop items. The manager picks
 * an item from those still locked in the main list, or in the cycle list once the main one is used
 * up, taking the index modulo the number left. Levels fill the bar, a full bar allows a purchase,
 * and buying or declining empties it. The schedule can also be replaced by a remote record or
 * written to and read from JSON, where items and prices are named by their shop keys.
 */
#include "economy/rewards/progression_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/game_settings.h"
#include "engine/util/log.h"
#include "tests/economy/rewards/reward_schedule_fixture.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Info = ProgressionManager::ItemInfo;

// Items a, b and c have the keys 1, 2 and 3 and share one price of 10 coins, so the tests differ
// by index and bar and not by cost.
class ProgressionTest : public testing::RewardScheduleTest {
protected:
    void SetUp() override {
        RewardScheduleTest::SetUp();
        manager = std::make_unique<ProgressionManager>();
        manager->UseShopManager(shop.get());
        manager->mainItemInfos = {{a, price}, {b, price}, {c, price}};
    }
    void TearDown() override {
        // The manager holds plain pointers to the shop and items of the base fixture, so it goes
        // before they do.
        manager.reset();
        RewardScheduleTest::TearDown();
    }
    // Gives null when the manager has no item left to offer.
    ShopItemBase* Current() const {
        Info info;
        return manager->TryGetCurrentItemInfo(info) ? info.shopItem : nullptr;
    }
    // Fills the bar first, because a purchase is refused below 1. The result is read right after
    // the call, so this relies on the callback running before TryPurchaseCurrentItem returns.
    bool Buy() {
        manager->SetCurrentProgressionValue(1.0f);
        bool bought = false;
        manager->TryPurchaseCurrentItem([&bought](bool ok) { bought = ok; });
        return bought;
    }
    std::unique_ptr<ProgressionManager> manager;
};

// A bought item leaves the locked entries, so the same index names the next
// one; a declined item moves the index on.
TEST_F(ProgressionTest, BuyingKeepsTheIndexAndDecliningMovesIt) {
    EXPECT_EQ(Current(), a);
    ASSERT_TRUE(Buy());
    EXPECT_EQ(Current(), b);
    EXPECT_EQ(manager->CurrentProgressionItemIndex(), 0);
    EXPECT_FLOAT_EQ(manager->CurrentProgressionValue(), 0.0f);
    EXPECT_EQ(Equipped(ItemType::Knife), "1");
    EXPECT_EQ(CoinsNow(), 990);

    // Declining works with a half-full bar too. The index goes from 0 to 1, and with b and c
    // locked 1 mod 2 = 1 gives c.
    manager->SetCurrentProgressionValue(0.5f);
    manager->SkipCurrentItemPurchase();
    EXPECT_EQ(Current(), c);
    EXPECT_EQ(manager->CurrentProgressionItemIndex(), 1);
    EXPECT_FLOAT_EQ(manager->CurrentProgressionValue(), 0.0f);

    ASSERT_TRUE(Buy());
    EXPECT_EQ(Current(), b) << "index 1 of the one left: 1 mod 1 = 0";
    EXPECT_EQ(manager->CurrentProgressionItemIndex(), 1);
}

TEST_F(ProgressionTest, TheCycleListTakesOverWithTheIndexModuloItsSize) {
    auto* d = Item("4");
    auto* e = Item("5");
    manager->cycleItemInfos = {{d, price}, {e, price}};
    // With three items locked, 3 mod 3 = 0 gives a. Once they are open the cycle list of two
    // answers instead, and 3 mod 2 = 1 gives e.
    manager->SetCurrentProgressionItemIndex(3);
    EXPECT_EQ(Current(), a);
    OpenAll({a, b, c});
    EXPECT_EQ(Current(), e);
    OpenAll({d, e});
    EXPECT_EQ(Current(), nullptr);
    // Starts as true, so a false afterwards proves that the callback was called with a refusal.
    bool answered = true;
    manager->SetCurrentProgressionValue(1.0f);
    manager->TryPurchaseCurrentItem([&answered](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    // With nothing on offer there is nothing to decline, so the index stays at 3.
    manager->SkipCurrentItemPurchase();
    EXPECT_EQ(manager->CurrentProgressionItemIndex(), 3);
}

TEST_F(ProgressionTest, TheFillComesFromTheEntryOfTheCurrentIndex) {
    GameSettings::Instance()->progressionPerLevel = 10.25f;
    EXPECT_FLOAT_EQ(manager->ProgressionPerLevel(), 10.25f) << "no table: the game settings rule";
    // The entries are out of order on purpose: the one with the highest start not above the index
    // counts, wherever it stands. Index 2 still takes the entry from 0, while 3 and 9 take the one
    // from 3.
    manager->progressionSettingsInfo.progressionSettings = {{3, 0.3f}, {0, 0.1f}};
    struct Case {
        int index;
        float fill;
    };
    for (const Case& c : {Case{0, 0.1f}, Case{2, 0.1f}, Case{3, 0.3f}, Case{9, 0.3f}}) {
        manager->SetCurrentProgressionItemIndex(c.index);
        EXPECT_FLOAT_EQ(manager->ProgressionPerLevel(), c.fill) << c.index;
    }
    manager->progressionSettingsInfo.progressionSettings = {{2, 0.4f}, {5, 0.6f}};
    manager->SetCurrentProgressionItemIndex(0);
    EXPECT_FLOAT_EQ(manager->ProgressionPerLevel(), 0.4f) << "every entry starts later: the first one";
}

TEST_F(ProgressionTest, TheBarRisesToOneAndRemembersWhereItWas) {
    manager->progressionSettingsInfo.progressionSettings = {{0, 0.4f}};
    manager->IncreaseProgression();
    manager->IncreaseProgression();
    float previous = 0, current = 0;
    Info info;
    EXPECT_TRUE(manager->TryGetCurrentItemInfo(info, previous, current));
    EXPECT_FLOAT_EQ(previous, 0.4f);
    EXPECT_FLOAT_EQ(current, 0.8f);
    // The third step would reach 1.2, so the bar is held at 1. The previous value above is the one
    // before the latest step only.
    manager->IncreaseProgression();
    EXPECT_FLOAT_EQ(manager->CurrentProgressionValue(), 1.0f);
}

TEST_F(ProgressionTest, ABarShortOfFullBuysNothing) {
    // The bar is just short of full while the money is plentiful, so the bar alone causes the
    // refusal. The item is passed in directly, which must not get round that check.
    manager->SetCurrentProgressionValue(0.9f);
    bool answered = true;
    manager->TryPurchaseItem({a, price}, [&answered](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(CoinsNow(), 1000);
    EXPECT_FALSE(a->IsOpen());
    EXPECT_FLOAT_EQ(manager->CurrentProgressionValue(), 0.9f);
}

TEST_F(ProgressionTest, AFailedPurchaseChangesNothing) {
    // Here the bar is full and the 5 coins fall short of the price of 10. The bar stays full and
    // the item stays current, so the purchase can be tried again.
    SetCoins(5);
    manager->SetCurrentProgressionValue(1.0f);
    bool answered = true;
    manager->TryPurchaseCurrentItem([&answered](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    EXPECT_FLOAT_EQ(manager->CurrentProgressionValue(), 1.0f);
    EXPECT_EQ(Current(), a);
}

TEST_F(ProgressionTest, RemoteSchedules) {
    struct Case {
        const char* name;
        const char* json;
        bool applied;
    };
    // In the last record one of five items survives: key 9 is no known item, 99 no known price,
    // and two entries lack one of their keys.
    const std::vector<Case> cases = {
        {"no fill entries, even naming items",
         R"({"progressionSettings":[],"mainItemInfos":[{"shopItemKey":"3","costValueKey":"10"}]})", false},
        {"no members at all", R"({})", false},
        {"entries whose item or price is unknown are dropped",
         R"({"progressionSettings":[{"progressionPerLevel":0.2}],
             "mainItemInfos":[{"shopItemKey":"3","costValueKey":"10"},{"shopItemKey":"9","costValueKey":"10"},
                              {"shopItemKey":"2","costValueKey":"99"},{"shopItemKey":"1"},{"costValueKey":"10"}]})",
         true},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // An applied record replaces the list, so each case starts again from the same three
        // items.
        manager->mainItemInfos = {{a, price}, {b, price}, {c, price}};
        manager->progressionSettingsInfo = {};
        ProgressionManager::ProgressionSettingsInfo info;
        ASSERT_TRUE(engine::json::FromJson(t.json, info));
        LogCapture log;
        manager->ApplyRemotes(&info);
        if (!t.applied) {
            EXPECT_EQ(log.Count(LogLevel::Warning), 1);
            EXPECT_EQ(manager->mainItemInfos.size(), 3u);
            EXPECT_TRUE(manager->progressionSettingsInfo.progressionSettings.empty());
            continue;
        }
        ASSERT_EQ(manager->mainItemInfos.size(), 1u);
        EXPECT_EQ(manager->mainItemInfos[0].shopItem, c);
        EXPECT_TRUE(manager->cycleItemInfos.empty());
        EXPECT_FLOAT_EQ(manager->ProgressionPerLevel(), 0.2f);
    }
}

TEST_F(ProgressionTest, TheExportReadsBackAsTheSameSchedule) {
    manager->cycleItemInfos = {{a, price}};
    manager->progressionSettingsInfo.progressionSettings = {{0, 0.5f}};
    manager->Serialize();
    // The text is compared exactly, with members in alphabetical order and pointers written as
    // shop keys.
    EXPECT_EQ(manager->progressionSettingsInfoSerializedString,
              R"({"cycleItemInfos":[{"costValueKey":"10","shopItemKey":"1"}],)"
              R"("mainItemInfos":[{"costValueKey":"10","shopItemKey":"1"},{"costValueKey":"10","shopItemKey":"2"},)"
              R"({"costValueKey":"10","shopItemKey":"3"}],)"
              R"("progressionSettings":[{"progressionPerLevel":0.5,"startRewardNumber":0}]})");
    // Emptied first, so the three items can only come from the text; comparing the pointer shows
    // that the key was resolved to the same shop item.
    manager->mainItemInfos.clear();
    manager->Deserialize();
    ASSERT_EQ(manager->mainItemInfos.size(), 3u);
    EXPECT_EQ(manager->mainItemInfos[2].shopItem, c);
}

}  // namespace
}  // namespace kitchen
