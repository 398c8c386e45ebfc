/*
 * Checks how sets of rewards are drawn for a customer. The current reward number picks an entry of
 * the schedule, and the number also decides which rewards come out, while a separate shuffle seed
 * affects just their order. A draw of three holds one epic reward and two common ones, and items
 * the player already owns are left out. A successful draw raises the stored number, so repeated
 * draws give different sets; a failed one leaves it alone. Remote records and JSON text can
 * replace the schedule.
 */
#include "economy/rewards/reward_customer_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/items/currency_shop_items.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/economy/rewards/reward_schedule_fixture.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Knives A, B, C as prizes, coin packs of 100 (common) and 500 (the epic
// fallback) in one entry.
class PrizeDrawTest : public testing::RewardScheduleTest {
protected:
    void SetUp() override {
        RewardScheduleTest::SetUp();
        small = Pack("60", 100);
        big = Pack("61", 500);
        manager = std::make_unique<RewardCustomerManager>();
        manager->UseShopManager(shop.get());
        // Replaces the source of shuffle seeds with a counter, so runs repeat exactly while each
        // draw still gets a new seed. The callback uses this fixture, so the manager must not
        // outlive it.
        manager->shuffleSeed = [this] { return shuffleSeed++; };
        CustomerRewardSettings entry;
        entry.rewardCustomerRewards = {Reward(RewardType::Epic, a), Reward(RewardType::Epic, b),
                                       Reward(RewardType::Epic, c), Reward(RewardType::Default, small),
                                       Reward(RewardType::Epic, big)};
        manager->customerRewardSettingsInfo.seed = 7;
        manager->customerRewardSettingsInfo.settings = {entry};
    }
    void TearDown() override {
        // The manager points at the shop and items of the base fixture, so it is released before
        // them.
        manager.reset();
        RewardScheduleTest::TearDown();
    }
    // The key is how remote records name the pack and how drawn rewards are recognised in the
    // tests.
    CoinsShopItem* Pack(std::string key, int coins) {
        auto* pack = Item<CoinsShopItem>(std::move(key));
        pack->coinsCount = coins;
        pack->consumable = true;
        return pack;
    }
    // With the default weight of 1 the rewards of a type are equally likely; a test passes a
    // larger one to make an item stand out.
    static RewardCustomerReward Reward(RewardType type, ShopItemBase* item, float weight = 1.0f) {
        RewardCustomerReward reward;
        reward.rewardType = type;
        reward.weight = weight;
        reward.showItem = item;
        return reward;
    }
    // Returns the shop keys of one draw, or an empty list if the draw fails. Each success raises
    // the reward number, so two calls in a row are not the same draw.
    std::vector<std::string> Draw() {
        std::vector<RewardCustomerReward> rewards;
        std::vector<WeightIndex> weights;
        manager->TryGetRewards(3, rewards, weights);
        std::vector<std::string> keys;
        for (const auto& reward : rewards) keys.push_back(reward.showItem->ContentKey());
        return keys;
    }
    // The order of a draw depends on the shuffle, so sets are compared sorted. The list is taken
    // by value and the caller's copy keeps its order.
    static std::vector<std::string> Sorted(std::vector<std::string> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    }
    std::unique_ptr<RewardCustomerManager> manager;
    CoinsShopItem* small = nullptr;
    CoinsShopItem* big = nullptr;
    uint32_t shuffleSeed = 1;
};

TEST_F(PrizeDrawTest, TheEntryIsTheLastOneStartedOrElseTheFirst) {
    struct Case {
        std::vector<int> starts;
        int number;
        int chosen;
    };
    // The starts are listed out of order to show that their values count and not their places:
    // number 9 takes 5, number 10 takes 10. With starts 3 and 8, number 0 comes before both and
    // falls back to the first entry listed.
    const std::vector<Case> cases = {
        {{10, 0, 5}, 0, 0}, {{10, 0, 5}, 4, 0}, {{10, 0, 5}, 5, 5}, {{10, 0, 5}, 9, 5},
        {{10, 0, 5}, 10, 10}, {{10, 0, 5}, 500, 10}, {{3, 8}, 0, 3}, {{3, 8}, 7, 3}, {{3, 8}, 8, 8},
    };
    for (const Case& t : cases) {
        CustomerRewardSettingsInfo info;
        for (int start : t.starts) {
            CustomerRewardSettings entry;
            entry.startRewardNumber = start;
            info.settings.push_back(entry);
        }
        CustomerRewardSettings* chosen = nullptr;
        ASSERT_TRUE(info.TryGetRewardSettings(t.number, chosen));
        EXPECT_EQ(chosen->startRewardNumber, t.chosen) << t.number;
    }
    CustomerRewardSettingsInfo empty;
    CustomerRewardSettings* none = nullptr;
    EXPECT_FALSE(empty.TryGetRewardSettings(0, none));
}

// One prize, two commons; the same number draws the same set whatever the
// shuffle, and each success counts.
TEST_F(PrizeDrawTest, TheNumberDecidesTheRewardsAndCountsUp) {
    const std::vector<std::string> first = Draw();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(std::count(first.begin(), first.end(), "60"), 2);
    // Read through the stored preferences and not the manager, so this also checks that the number
    // is saved.
    EXPECT_EQ(CustomPrefs::GetInt(RewardCustomerManager::CURRENT_REWARD_NUMBER_KEY), 1);
    // Going back to number 0 with another shuffle seed must give the same rewards, though perhaps
    // in another order.
    manager->CurrentRewardNumber() = 0;
    shuffleSeed = 99;
    EXPECT_EQ(Sorted(Draw()), Sorted(first));
    // Other numbers reach the other prizes.
    std::vector<std::string> prizes;
    // The number stands at 1 after the repeated draw, so thirty more successes bring it to 31.
    for (int i = 0; i < 30; ++i)
        for (const std::string& key : Draw())
            if (key != "60") prizes.push_back(key);
    EXPECT_EQ(manager->CurrentRewardNumber().Value(), 31);
    for (const char* key : {"1", "2", "3"})
        EXPECT_NE(std::find(prizes.begin(), prizes.end(), key), prizes.end()) << key;
    EXPECT_EQ(std::find(prizes.begin(), prizes.end(), "61"), prizes.end()) << "no coin prize while items are locked";
}

TEST_F(PrizeDrawTest, OpenItemsLeaveAnEpicCoinPackOrNoDraw) {
    // With the three knives open, the pack 61 is the one epic reward left, and it takes the prize
    // place.
    OpenAll({a, b, c});
    EXPECT_EQ(Sorted(Draw()), (std::vector<std::string>{"60", "60", "61"}));
    // Removes that pack, the last reward in the entry. Without an epic candidate the draw fails,
    // and the number stays at 1 from the draw before.
    manager->customerRewardSettingsInfo.settings[0].rewardCustomerRewards.pop_back();
    std::vector<RewardCustomerReward> rewards;
    std::vector<WeightIndex> weights;
    EXPECT_FALSE(manager->TryGetRewards(3, rewards, weights));
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(manager->CurrentRewardNumber().Value(), 1);
}

TEST_F(PrizeDrawTest, CommonsNeverRevealWhatThePlayerOwns) {
    // A reference into the manager's own schedule, so the changes below affect the next draws
    // directly.
    auto& rewards = manager->customerRewardSettingsInfo.settings[0].rewardCustomerRewards;
    // Item a outweighs the coin pack 100 to 1 among the commons, so it would turn up in nearly
    // every draw if owned items were not left out.
    rewards.push_back(Reward(RewardType::Default, a, 100.0f));
    OpenAll({a});
    for (int i = 0; i < 10; ++i)
        for (const std::string& key : Draw()) EXPECT_NE(key, "1");
    // Index 3 is the pack 60. The common that remains is item a, which is owned, so the two common
    // places cannot be filled even though epic rewards are left.
    rewards.erase(rewards.begin() + 3);  // the coin pack: no common left
    std::vector<RewardCustomerReward> drawn;
    std::vector<WeightIndex> weights;
    EXPECT_FALSE(manager->TryGetRewards(3, drawn, weights));
}

TEST_F(PrizeDrawTest, TheDrawHandsOutTheEntrysPrizeWeights) {
    manager->customerRewardSettingsInfo.settings[0].epicRewardsWeights = {{}, {}, {}};
    // Marks the last of three weights, so the check below can tell the entry's own list, in its
    // order, from a default one.
    manager->customerRewardSettingsInfo.settings[0].epicRewardsWeights[2].index = 2;
    std::vector<RewardCustomerReward> rewards;
    std::vector<WeightIndex> weights;
    ASSERT_TRUE(manager->TryGetRewards(3, rewards, weights));
    ASSERT_EQ(weights.size(), 3u);
    EXPECT_EQ(weights[2].index, 2);
    const auto fresh = WeightIndex::Create(3);
    ASSERT_EQ(fresh.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fresh[static_cast<size_t>(i)].index, i);
        EXPECT_FLOAT_EQ(fresh[static_cast<size_t>(i)].weight, 0.0f);
    }
}

TEST_F(PrizeDrawTest, RemoteSchedules) {
    struct Case {
        const char* name;
        const char* json;
        bool applied;
        int warnings;
    };
    // The third record loses three rewards, one warning each: type 2, the unknown key 77, and the
    // one without a type. Keys 2 and 60 remain.
    const std::vector<Case> cases = {
        {"no entries", R"({"seed":3,"settings":[]})", false, 1},
        {"no members", R"({})", false, 1},
        {"entries replace the schedule and its seed; unknown items and types 2 are dropped, missing weights are 0",
         R"({"seed":3,"settings":[{"startRewardNumber":0,"epicRewardsWeights":[],
             "rewardCustomerRewards":[{"rewardType":3,"showItemKey":"2"},{"rewardType":1,"showItemKey":"60"},
                                      {"rewardType":2,"showItemKey":"3"},{"rewardType":3,"showItemKey":"77"},
                                      {"showItemKey":"1"}]},
             {"startRewardNumber":4}]})",
         true, 3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        CustomerRewardSettingsInfoSerialized record;
        ASSERT_TRUE(engine::json::FromJson(t.json, record));
        LogCapture log;
        manager->ApplyRemotes(&record);
        EXPECT_EQ(log.Count(LogLevel::Warning), t.warnings);
        auto& info = manager->customerRewardSettingsInfo;
        if (!t.applied) {
            // The schedule is not reset between cases, so the refused records must come before the
            // applied one for the seed to still be 7.
            EXPECT_EQ(info.seed, 7);
            EXPECT_EQ(info.settings.size(), 1u);
            continue;
        }
        EXPECT_EQ(info.seed, 3);
        ASSERT_EQ(info.settings.size(), 2u);
        const auto& entry = info.settings[0];
        ASSERT_EQ(entry.rewardCustomerRewards.size(), 2u);
        EXPECT_EQ(entry.rewardCustomerRewards[0].showItem, b);
        EXPECT_EQ(entry.rewardCustomerRewards[1].rewardType, RewardType::Default);
        // The record's list of weights is empty, yet the entry ends up with three, each of weight
        // 0.
        ASSERT_EQ(entry.epicRewardsWeights.size(), 3u);
        EXPECT_FLOAT_EQ(entry.epicRewardsWeights[1].weight, 0.0f);
        EXPECT_EQ(info.settings[1].epicRewardsWeights.size(), 3u) << "a missing list is a new entry's";
    }
}

TEST_F(PrizeDrawTest, TheExportReadsBackAsTheSameSchedule) {
    manager->Serialize();
    const std::string text = manager->recipeCustomerSerializedString;
    // Cleared first, so the seed and the five rewards can only come from the text. Writing it out
    // again must give the same text, which also covers fields not checked one by one.
    manager->customerRewardSettingsInfo = {};
    manager->Deserialize();
    EXPECT_EQ(manager->customerRewardSettingsInfo.seed, 7);
    ASSERT_EQ(manager->customerRewardSettingsInfo.settings.size(), 1u);
    EXPECT_EQ(manager->customerRewardSettingsInfo.settings[0].rewardCustomerRewards.size(), 5u);
    manager->Serialize();
    EXPECT_EQ(manager->recipeCustomerSerializedString, text);
}

}  // namespace
}  // namespace kitchen
