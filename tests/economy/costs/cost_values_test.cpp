/*
 * Checks how costs are priced, announced and stored: the currency and video kinds, the upgradable
 * ones whose price grows with the level, and the list built from the shop settings. The fixture
 * listens to the static CostValue::OnPurchaseAbilityChange, so a test sets a cost's fields, moves
 * the balance through Stats() and reads what arrived in announced. The price has to be set before
 * Initialize, which compares it with the balance straight away. Where bad settings or texts are
 * tried, a LogCapture made beforehand counts the warnings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "economy/costs/cost_value_factory.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "tests/support/economy_doubles.h"
#include "tests/support/enum_kinds.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Each row ties a kind to its number and name, so inserting or reordering kinds shows up here.
TEST(CostKinds, CostTypesHaveTheirNumbers) {
    using T = CostType;
    testing::ExpectEnumKinds<T>({{T::Coins, 0, "Coins"},
                                 {T::Gems, 1, "Gems"},
                                 {T::RewardedVideo, 2, "RewardedVideo"},
                                 {T::CoinsUpgradable, 3, "CoinsUpgradable"},
                                 {T::GemsUpgradable, 4, "GemsUpgradable"}});
}

class CostValuesTest : public testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        listener = CostValue::OnPurchaseAbilityChange.Add(
            [this](CostValue* cost, bool canBuy) { announced.emplace_back(cost, canBuy); });
    }
    void TearDown() override {
        // The event is static and the lambda holds this, so a listener left behind would write
        // into a destroyed fixture.
        CostValue::OnPurchaseAbilityChange.Remove(listener);
        EconomyTest::TearDown();
    }
    StatisticsManager* Stats() { return StatisticsManager::Instance(); }

    engine::ListenerId listener;
    std::vector<std::pair<CostValue*, bool>> announced;
};

TEST_F(CostValuesTest, KindsPayThroughTheirTypeAndMethod) {
    const CoinsCostValue coins;
    const GemsCostValue gems;
    const RewardedVideoCostValue video;
    const CoinsUpgradableCostValue coinsUp;
    const GemsUpgradableCostValue gemsUp;
    const struct {
        const CostValue& cost;
        CostType type;
        OpenItemMethodType method;
    } cases[] = {{coins, CostType::Coins, OpenItemMethodType::SoftMoney},
                 {gems, CostType::Gems, OpenItemMethodType::HardMoney},
                 {video, CostType::RewardedVideo, OpenItemMethodType::RewardedVideo},
                 {coinsUp, CostType::CoinsUpgradable, OpenItemMethodType::SoftMoney},
                 {gemsUp, CostType::GemsUpgradable, OpenItemMethodType::HardMoney}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.cost.CostType(), c.type);
        EXPECT_EQ(c.cost.OpenMethodType(), c.method);
    }
}

// The price table with a straight curve from 10 to 1000 over 50 levels,
// cut down to multiples of 5.
TEST_F(CostValuesTest, UpgradablePriceFollowsTheCurveCutToTheRoundValue) {
    CoinsUpgradableCostValue cost;
    ASSERT_EQ(cost.maxLevel, 50);
    ASSERT_EQ(cost.startCost, 10);
    ASSERT_EQ(cost.finalCost, 1000);
    ASSERT_EQ(cost.roundValue, 5);
    // Level 1 gives 10 + 990 × 1/50 = 29.8 and a price of 25: the cut works on the unrounded
    // value, as rounding to 30 first would leave 30. Level 7 gives 148.6, cut to 145. Level 60 is
    // past maxLevel and stays at the final cost.
    const struct {
        int level;
        int price;
    } table[] = {{0, 10},   {1, 25},   {7, 145},   {10, 205}, {25, 505},
                 {33, 660}, {49, 980}, {50, 1000}, {60, 1000}};
    for (const auto& row : table) EXPECT_EQ(cost.GetCost(row.level), row.price) << "level " << row.level;
}

TEST_F(CostValuesTest, UpgradablePriceTakesTheCurvesShape) {
    GemsUpgradableCostValue cost;
    cost.growCostCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    cost.startCost = 0;
    cost.finalCost = 100;
    cost.maxLevel = 4;
    // A roundValue of 1 still cuts down: 15.625 becomes 15, where rounding to the nearest would
    // give 16.
    cost.roundValue = 1;
    // 3t² − 2t³ at 0.25, 0.5, 0.75: 15.625, 50, 84.375.
    const int expected[] = {0, 15, 50, 84, 100};
    for (int level = 0; level <= 4; ++level) EXPECT_EQ(cost.GetCost(level), expected[level]);
}

// Without a positive maxLevel there is no level / maxLevel to take, so each level costs finalCost,
// here 1000.
TEST_F(CostValuesTest, ZeroMaxLevelPricesEveryLevelAsTheLastWithOneWarning) {
    CoinsUpgradableCostValue cost;
    cost.costKey = "150";
    cost.maxLevel = 0;
    LogCapture log;
    EXPECT_EQ(cost.GetCost(0), 1000);
    EXPECT_EQ(cost.GetCost(7), 1000);
    // A second bad value on the same cost adds no warning; the log still holds the one for 0.
    cost.maxLevel = -3;
    EXPECT_EQ(cost.GetCost(2), 1000);
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Cost 150: maxLevel 0 is not positive; every level costs as the last"));
    EXPECT_EQ(log.Count(), 1);
}

// With no step to cut to, the price goes to the nearest whole number, and a half goes to the even
// neighbour: 10.5 to 10, 11.5 to 12.
TEST_F(CostValuesTest, ZeroRoundValueRoundsNothingAndHalvesGoToEven) {
    CoinsUpgradableCostValue cost;
    cost.costKey = "151";
    cost.roundValue = 0;
    cost.startCost = 10;
    cost.finalCost = 11;
    cost.maxLevel = 2;
    LogCapture log;
    EXPECT_EQ(cost.GetCost(1), 10);  // 10.5
    cost.startCost = 11;
    cost.finalCost = 12;
    EXPECT_EQ(cost.GetCost(1), 12);  // 11.5
    cost.startCost = 10;
    cost.finalCost = 1000;
    cost.maxLevel = 50;
    EXPECT_EQ(cost.GetCost(7), 149);  // 148.6
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Cost 151: roundValue 0 is not positive; the price is not rounded down"));
    EXPECT_EQ(log.Count(), 1);
}

// The list runs from level 0 to maxLevel inclusive, so maxLevel 4 gives five prices. Levels 1 and
// 3 come to 11.5 and 30.5 and are cut to 11 and 30.
TEST_F(CostValuesTest, LogCostsListsEveryLevel) {
    GemsUpgradableCostValue cost;
    cost.maxLevel = 4;
    cost.startCost = 2;
    cost.finalCost = 40;
    cost.roundValue = 1;
    LogCapture log;
    cost.LogCosts();
    EXPECT_TRUE(log.Has(LogLevel::Info, "2, 11, 21, 30, 40"));
}

TEST_F(CostValuesTest, UpgradableDataFormCarriesTheFourNumbers) {
    CoinsUpgradableCostValue cost;
    EXPECT_EQ(cost.Serialize(), R"({"finalCost":1000,"maxLevel":50,"roundValue":5,"startCost":10})");
    const auto curve = cost.growCostCurve;
    // A readable text replaces all four numbers. A field it leaves out becomes 0 for the two costs
    // but 10 for roundValue, which is not the 5 of a new object. The curve is not part of the text
    // and stays.
    cost.Deserialize(R"({"maxLevel":20})");
    EXPECT_EQ(cost.maxLevel, 20);
    EXPECT_EQ(cost.startCost, 0);
    EXPECT_EQ(cost.finalCost, 0);
    EXPECT_EQ(cost.roundValue, 10);
    EXPECT_EQ(cost.growCostCurve, curve);
    EXPECT_EQ(cost.Serialize(), R"({"maxLevel":20,"roundValue":10})");

    LogCapture log;
    // A text that breaks off and a field of the wrong type each give one warning and leave
    // maxLevel at 20.
    cost.Deserialize("{\"maxLevel\":");
    cost.Deserialize(R"({"maxLevel":"many"})");
    EXPECT_EQ(cost.maxLevel, 20);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(CostValuesTest, CurrencyDataFormsReplaceThePrice) {
    CoinsCostValue coins;
    coins.coinsValue = 250;
    GemsCostValue gems;
    gems.gemsValue = 5;
    RewardedVideoCostValue video;
    video.adRewardedPlace = "ad_rewarded_hub_upgrade";
    EXPECT_EQ(coins.Serialize(), R"({"coinsValue":250})");
    EXPECT_EQ(gems.Serialize(), R"({"gemsValue":5})");
    EXPECT_EQ(video.Serialize(), "");

    // A readable text without coinsValue sets the price to 0 and does not keep the 250; the
    // unreadable text further down keeps the old price and warns.
    coins.Deserialize(R"({"gemsValue":5})");
    EXPECT_EQ(coins.CoinsValue(), 0);
    gems.Deserialize(R"({"gemsValue":8})");
    EXPECT_EQ(gems.GemsValue(), 8);
    video.Deserialize(R"({"adRewardedPlace":"other"})");
    EXPECT_EQ(video.AdRewardedPlace(), "ad_rewarded_hub_upgrade");
    LogCapture log;
    gems.Deserialize("not json");
    EXPECT_EQ(gems.GemsValue(), 8);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(CostValuesTest, CoinCostAnnouncesOnlyChangesOfAbility) {
    CoinsCostValue cost;
    cost.coinsValue = 100;
    Stats()->CoinsCount() = 150;
    // 150 covers 100, so Initialize itself announces true. The fall to 120 still covers it and is
    // silent; 90 turns the answer to false.
    cost.Initialize();
    EXPECT_TRUE(cost.IsInitialized());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], std::make_pair(static_cast<CostValue*>(&cost), true));
    Stats()->CoinsCount() = 120;
    EXPECT_EQ(announced.size(), 1u);
    Stats()->CoinsCount() = 90;
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_FALSE(announced[1].second);

    // Initializing again neither announces nor subscribes twice: after one Release the rise to 500
    // goes unheard.
    cost.Initialize();
    cost.Release();
    EXPECT_FALSE(cost.IsInitialized());
    Stats()->CoinsCount() = 500;
    EXPECT_EQ(announced.size(), 2u);
}

// Ability starts as false, so 3 against a price of 10 is no change. Adding 7 makes exactly 10, and
// an equal balance is enough.
TEST_F(CostValuesTest, BalanceBelowThePriceAnnouncesNothingAtFirst) {
    GemsCostValue cost;
    cost.gemsValue = 10;
    Stats()->GemsCount() = 3;
    cost.Initialize();
    EXPECT_TRUE(announced.empty());
    Stats()->AddGems(7, "day_result_screen");
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0].second);
}

TEST_F(CostValuesTest, RewardedCostAsksTheSdkForItsPlacement) {
    RewardedVideoCostValue cost;
    cost.adRewardedPlace = "ad_rewarded_hub_upgrade";
    LogCapture log;
    cost.CheckAds();
    EXPECT_TRUE(log.Has("-----[Plovix]: IsRewardedAvailable  place:ad_rewarded_hub_upgrade  result:True"));
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0].second);
    cost.CheckAds();
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(CostValuesTest, AuthoredCostsBuildWithUniqueKeys) {
    std::string text;
    ASSERT_TRUE(engine::Assets::ReadText("settings/ShopManager.json", text));
    engine::json::Value data;
    ASSERT_TRUE(engine::json::Parse(text, data));
    const auto costs = CreateCostValues(data["costValues"]);
    ASSERT_EQ(costs.size(), data["costValues"].size());
    std::set<std::string> keys;
    for (const auto& cost : costs) EXPECT_TRUE(keys.insert(cost->CostKey()).second) << cost->CostKey();
    // These positions follow the order of costValues in the settings, so an entry inserted before
    // them shifts both.
    auto* hub = dynamic_cast<CoinsUpgradableCostValue*>(costs[7].get());
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->GetCost(25), 505);
    auto* fridge = dynamic_cast<CoinsUpgradableCostValue*>(costs[8].get());
    ASSERT_NE(fridge, nullptr);
    EXPECT_EQ(fridge->GetCost(0), 50);
    EXPECT_EQ(fridge->GetCost(30), 600);
    EXPECT_EQ(fridge->GetCost(15), 320);  // 50 + 0.5 × 550 = 325, cut to 320

    LogCapture log;
    engine::json::Value bad;
    // An array in place of a number and an unknown kind each drop their entry with a warning.
    ASSERT_TRUE(engine::json::Parse(R"([{"kind":"CoinsCostValue","coinsValue":[1]},{"kind":"Free"}])", bad));
    EXPECT_TRUE(CreateCostValues(bad).empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace kitchen
