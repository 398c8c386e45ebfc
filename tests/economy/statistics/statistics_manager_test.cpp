/*
 * Checks the stored player values and the way coin and gem balances change. Every value is a
 * property of one StatisticsManager instance, which writes it to PlayerPrefs under a fixed key;
 * the value outlives a restart only after PlayerPrefs::Save. AddCoins, RemoveCoins, AddGems and
 * RemoveGems first report the change with the balance before it and then change the balance. The
 * debug buttons add without a report, and the coin button may first send its amount through a
 * flying effect.
 */
#include "economy/statistics/statistics_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/statistics/kinds/currency_type.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "tests/support/economy_doubles.h"
#include "tests/support/enum_kinds.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::PlayerPrefs;

// Pins the number and the name of each kind together, so reordering the enum in a way that shifts
// a number fails here.
TEST(CurrencyKinds, CurrenciesHaveTheirNumbers) {
    using T = CurrencyType;
    testing::ExpectEnumKinds<T>({{T::None, 0, "None"}, {T::Coins, 1, "Coins"}, {T::Gems, 2, "Gems"}});
}

class StatisticsManagerTest : public testing::EconomyTest {
protected:
    // Asks for the instance on each call. The restart test relies on this and keeps no pointer
    // across Restart.
    StatisticsManager* Stats() { return StatisticsManager::Instance(); }
};

TEST_F(StatisticsManagerTest, FreshInstallReadsEveryDefault) {
    auto* s = Stats();
    EXPECT_EQ(s->CurrentLevelNumber().Value(), 0);
    EXPECT_EQ(s->CoinsCount().Value(), 0);
    EXPECT_EQ(s->GemsCount().Value(), 0);
    EXPECT_EQ(s->CurrentProgressionItemIndex().Value(), 0);
    EXPECT_EQ(s->CurrentProgressionValue().Value(), 0.0f);
    EXPECT_EQ(s->CurrentSurpriseBoxRewardIndex().Value(), 0);
    EXPECT_EQ(s->CurrentFryingPanQteIndex().Value(), 0);
    // The one flag that starts as true; the other flags start as false.
    EXPECT_TRUE(s->IsFirstLaunch().Value());
    EXPECT_FALSE(s->WasDecorationTutorialShown().Value());
    EXPECT_FALSE(s->WasFridgeTutorialShown().Value());
    EXPECT_FALSE(s->IsNewUser().Value());
    EXPECT_EQ(s->CurrentResultOfferIndex().Value(), 0);
    EXPECT_TRUE(s->CurrentShopEquippedItems().EquippedShopItems().empty());
    // A second request must give the same object, otherwise callers could work on separate
    // balances.
    EXPECT_EQ(Stats(), s);
}

TEST_F(StatisticsManagerTest, CountersAreBoundToTheirKeys) {
    auto* s = Stats();
    // The numbers all differ from each other, so two counters with swapped keys would be noticed.
    s->CurrentLevelNumber() = 3;
    s->CoinsCount() = 10;
    s->GemsCount() = 11;
    s->CurrentProgressionItemIndex() = 4;
    s->CurrentProgressionValue() = 0.25f;
    s->CurrentSurpriseBoxRewardIndex() = 5;
    s->CurrentFryingPanQteIndex() = 6;
    // Set to false because true is already the default. The flag is stored as the integer 0, the
    // others as 1.
    s->IsFirstLaunch() = false;
    s->WasDecorationTutorialShown() = true;
    s->WasFridgeTutorialShown() = true;
    s->IsNewUser() = true;
    s->CurrentResultOfferIndex() = 7;
    const struct {
        const char* key;
        int value;
    } ints[] = {{"current_level_number", 3},
                {"coins_count", 10},
                {"gems_count", 11},
                {"current_progression_item_index", 4},
                {"current_surprise_box_reward_index", 5},
                {"current_frying_pan_qte_index", 6},
                {"is_first_launch", 0},
                {"was_decoration_tutorial_shown", 1},
                {"was_fridge_tutorial_shown", 1},
                {"is_new_user", 1},
                {"current_result_offer_index", 7}};
    // The fallback of -1 matches none of the expected values, so a key that was never written
    // fails, even for the flag stored as 0.
    for (const auto& c : ints) EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.value) << c.key;
    EXPECT_EQ(PlayerPrefs::GetFloat("current_progression_value", -1.0f), 0.25f);
}

TEST_F(StatisticsManagerTest, BalancesReportTheAmountTheBalanceBeforeAndThePlace) {
    auto* s = Stats();
    s->CoinsCount() = 120;
    s->GemsCount() = 30;
    // The steps build on each other. Coins go from 120 to 170 and then to 100, gems from 30 to 35
    // and then to 20, and the total in each line is the balance before that step: 120, 170, 30 and
    // 35.
    const struct {
        void (StatisticsManager::*change)(int, std::string_view);
        int amount;
        const char* place;
        const char* line;
        int coins;
        int gems;
    } steps[] = {
        {&StatisticsManager::AddCoins, 50, "level_finish",
         "-----[Plovix]: TrackSoftIncome  amount:50 total:120 place:level_finish", 170, 30},
        {&StatisticsManager::RemoveCoins, 70, "special_fridge",
         "-----[Plovix]: TrackSoftOutcome  amount:70 total:170 place:special_fridge", 100, 30},
        {&StatisticsManager::AddGems, 5, "day_result_screen",
         "-----[Plovix]: TrackHardIncome  amount:5 total:30 place:day_result_screen", 100, 35},
        {&StatisticsManager::RemoveGems, 15, "reward_ingredients_screen",
         "-----[Plovix]: TrackHardOutcome  amount:15 total:35 place:reward_ingredients_screen", 100, 20},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.line);
        // A new capture for every step, so a matching line must have been logged by this step.
        LogCapture log;
        (s->*step.change)(step.amount, step.place);
        EXPECT_TRUE(log.Has(step.line));
        EXPECT_EQ(s->CoinsCount().Value(), step.coins);
        EXPECT_EQ(s->GemsCount().Value(), step.gems);
    }
}

TEST_F(StatisticsManagerTest, ReportGoesOutBeforeTheBalanceChanges) {
    auto* s = Stats();
    s->CoinsCount() = 20;
    // Starts at -1 so that three outcomes can be told apart: still -1 if no change was announced,
    // 0 if the balance changed before the report, 1 if the report was already in the log.
    int balanceWhenReported = -1;
    LogCapture log;
    auto watch = s->CoinsCount().SubscribeChanges(
        [&](const int&) { balanceWhenReported = log.HasSubstring("TrackSoftIncome") ? 1 : 0; });
    s->AddCoins(5, "result_screen");
    EXPECT_EQ(balanceWhenReported, 1);
    // The subscriber refers to locals of this test, so it is ended before they go out of scope.
    watch.Dispose();
}

TEST_F(StatisticsManagerTest, RemovingMoreThanTheBalanceGoesNegativeAndIsReported) {
    auto* s = Stats();
    s->CoinsCount() = 40;
    LogCapture log;
    // Nothing is clamped: 40 - 100 gives -60, and the report names the full 100 and not the 40
    // that were there.
    s->RemoveCoins(100, "special_fridge");
    EXPECT_EQ(s->CoinsCount().Value(), -60);
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackSoftOutcome  amount:100 total:40 place:special_fridge"));
}

TEST_F(StatisticsManagerTest, ChangesSurviveARestartOnlyOnceFlushed) {
    // The first half leaves out Save on purpose: the 300 is gone after the restart and the default
    // of 0 is back.
    Stats()->CoinsCount() = 300;
    Restart();
    EXPECT_EQ(Stats()->CoinsCount().Value(), 0);

    Stats()->CoinsCount() = 300;
    Stats()->IsFirstLaunch() = false;
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(Stats()->CoinsCount().Value(), 300);
    // The default is true, so reading false shows that the stored value was loaded.
    EXPECT_FALSE(Stats()->IsFirstLaunch().Value());
}

TEST_F(StatisticsManagerTest, DebugCoinsFlyAsTwentyPiecesAndAreAddedWhenTheyLand) {
    UseCollectEffects();
    auto* s = Stats();
    s->CoinsCount() = 200;
    LogCapture log;
    s->AddCoinsButton();
    ASSERT_EQ(coinsEffect->flights.size(), 1u);
    EXPECT_EQ(coinsEffect->flights[0].count, 20);
    // The value is the sum for the whole flight and not for one piece: 200 + 1000 = 1200 once all
    // twenty have landed.
    EXPECT_EQ(coinsEffect->flights[0].value, 1000);
    EXPECT_EQ(coinsEffect->flights[0].from, coinsEffect->ownPosition);
    EXPECT_EQ(s->CoinsCount().Value(), 200);
    coinsEffect->LandAll();
    EXPECT_EQ(s->CoinsCount().Value(), 1200);
    // The shortened text matches both the income and the outcome report, so neither may appear.
    EXPECT_FALSE(log.HasSubstring("-----[Plovix]: TrackSoft"));
}

// Coins earned while the pieces fly are kept: the landing adds, it does not
// set a balance taken before the flight.
TEST_F(StatisticsManagerTest, DebugCoinsKeepWhatChangedDuringTheFlight) {
    UseCollectEffects();
    auto* s = Stats();
    s->CoinsCount() = 200;
    s->AddCoinsButton();
    // 200 + 50 + 1000 = 1250. A landing that wrote back the balance taken at the start would give
    // 1200 and lose the 50.
    s->AddCoins(50, "level_finish");
    coinsEffect->LandAll();
    EXPECT_EQ(s->CoinsCount().Value(), 1250);
}

TEST_F(StatisticsManagerTest, DebugCoinsWithoutAnEffectAreAddedAtOnce) {
    // UseCollectEffects is not called here, so there is no flight to wait for and the 1000 is
    // there as soon as the call returns.
    Stats()->AddCoinsButton();
    EXPECT_EQ(Stats()->CoinsCount().Value(), 1000);
}

TEST_F(StatisticsManagerTest, DebugGemsAreAddedAtOnceWithoutAnEffect) {
    // The effects are present on purpose: the empty flight list then shows that the gem button
    // does not use its effect, and not merely that there was none.
    UseCollectEffects();
    Stats()->GemsCount() = 7;
    LogCapture log;
    Stats()->AddGemsButton();
    EXPECT_EQ(Stats()->GemsCount().Value(), 1007);
    EXPECT_TRUE(gemsEffect->flights.empty());
    EXPECT_FALSE(log.HasSubstring("TrackHard"));
}

}  // namespace
}  // namespace kitchen
