/*
 * Checks which reward a surprise box offers, and how skipping, buying and remote settings change
 * that. The box holds a main and a cycle list of item and price pairs, plus one index used with
 * both. Opened items are no longer offered, and the cycle list takes over once the main list is
 * all open. The rewards refer to items and costs of the fixture's shop, which the box is given to
 * work with.
 */
#include "economy/rewards/surprise_box_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/util/log.h"
#include "tests/economy/rewards/reward_schedule_fixture.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class SurpriseBoxTest : public testing::RewardScheduleTest {
protected:
    void SetUp() override {
        RewardScheduleTest::SetUp();
        box = std::make_unique<SurpriseBoxManager>();
        box->UseShopManager(shop.get());
        box->mainRewardInfos = {{a, price}, {b, price}, {c, price}};
    }
    void TearDown() override {
        // The box was given a pointer to the shop, so it goes first.
        box.reset();
        RewardScheduleTest::TearDown();
    }
    ShopItemBase* Current() const {
        SurpriseBoxManager::RewardInfo reward;
        return box->TryGetCurrentRewardInfo(reward) ? reward.shopItem : nullptr;
    }
    std::unique_ptr<SurpriseBoxManager> box;
};

TEST_F(SurpriseBoxTest, SkipsMoveTheIndexAndPurchasesOpenTheItem) {
    EXPECT_EQ(Current(), a);
    box->SkipCurrentRewardPurchase();
    EXPECT_EQ(box->CurrentRewardIndex(), 1);
    EXPECT_EQ(Current(), b);
    bool bought = false;
    box->TryPurchaseCurrentReward([&bought](bool ok) { bought = ok; });
    EXPECT_TRUE(bought);
    EXPECT_TRUE(b->IsOpen());
    EXPECT_EQ(Equipped(ItemType::Knife), "2");
    // Buying leaves the index at 1. With b open, a and c remain, and index 1 now gives c.
    EXPECT_EQ(box->CurrentRewardIndex(), 1);
    EXPECT_EQ(Current(), c);
}

TEST_F(SurpriseBoxTest, TheCycleListFollowsTheOpenMainList) {
    auto* d = Item("4");
    auto* e = Item("5");
    box->cycleRewardInfos = {{d, price}, {e, price}};
    // The same index serves the cycle list: once a, b and c are open, index 1 gives e, its second
    // entry.
    box->SetCurrentRewardIndex(1);
    OpenAll({a, b, c});
    EXPECT_EQ(Current(), e);
    OpenAll({d, e});
    EXPECT_EQ(Current(), nullptr);
    // With no reward left to skip, the index stays put.
    box->SkipCurrentRewardPurchase();
    EXPECT_EQ(box->CurrentRewardIndex(), 1);
}

TEST_F(SurpriseBoxTest, AFailedPurchaseKeepsTheReward) {
    SetCoins(0);
    // Starts as true, so the check below passes only if the callback ran with false.
    bool bought = true;
    box->TryPurchaseCurrentReward([&bought](bool ok) { bought = ok; });
    EXPECT_FALSE(bought);
    EXPECT_EQ(Current(), a);
}

TEST_F(SurpriseBoxTest, RemoteRewards) {
    struct Case {
        const char* name;
        const char* json;
        std::vector<ShopItemBase*> main;
        int warnings = 1;
    };
    // A refused record leaves a, b, c in place with one warning. An unknown item such as 9 costs
    // just its own entry, and two empty lists are valid and clear the box without a warning.
    const std::vector<Case> cases = {
        {"an empty price key refuses the record",
         R"({"mainRewardInfos":[{"shopItemKey":"3","costValueKey":"10"},{"shopItemKey":"2","costValueKey":""}],
             "cycleRewardInfos":[]})",
         {a, b, c}},
        {"a missing list refuses the record", R"({"mainRewardInfos":[{"shopItemKey":"3","costValueKey":"10"}]})",
         {a, b, c}},
        {"a missing key refuses the record",
         R"({"mainRewardInfos":[{"costValueKey":"10"}],"cycleRewardInfos":[]})", {a, b, c}},
        {"an unknown item drops only its entry",
         R"({"mainRewardInfos":[{"shopItemKey":"3","costValueKey":"10"},{"shopItemKey":"9","costValueKey":"10"},
                                {"shopItemKey":"1","costValueKey":"10"}],"cycleRewardInfos":[]})",
         {c, a}},
        {"empty lists leave the box empty", R"({"mainRewardInfos":[],"cycleRewardInfos":[]})", {}, 0},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // An earlier case may have replaced the list.
        box->mainRewardInfos = {{a, price}, {b, price}, {c, price}};
        SurpriseBoxManager::SurpriseBoxSettings settings;
        // Parsing accepts even the records with a missing list or key; ApplyRemotes is what
        // refuses them.
        ASSERT_TRUE(engine::json::FromJson(t.json, settings));
        LogCapture log;
        box->ApplyRemotes(&settings);
        std::vector<ShopItemBase*> main;
        for (const auto& reward : box->mainRewardInfos) main.push_back(reward.shopItem);
        EXPECT_EQ(main, t.main);
        EXPECT_EQ(log.Count(LogLevel::Warning), t.warnings);
    }
}

TEST_F(SurpriseBoxTest, TheExportReadsBackAsTheSameRewards) {
    box->Serialize();
    EXPECT_EQ(box->surpriseBoxSettingsSerializedString,
              R"({"cycleRewardInfos":[],"mainRewardInfos":[{"costValueKey":"10","shopItemKey":"1"},)"
              R"({"costValueKey":"10","shopItemKey":"2"},{"costValueKey":"10","shopItemKey":"3"}]})");
    box->mainRewardInfos.clear();
    // Keys are looked up in the shop again, so the entry points to the same b as before.
    box->Deserialize();
    ASSERT_EQ(box->mainRewardInfos.size(), 3u);
    EXPECT_EQ(box->mainRewardInfos[1].shopItem, b);
}

}  // namespace
}  // namespace kitchen
