/*
 * Checks how a showdown is scored: a level result becomes the player's rating, the boss's rating
 * is drawn against it, and both are spread over the referees' votes. CalculateResult repeats
 * itself from the settings' own seed, while GetRatings draws from the engine's generator as it
 * stands, so tests that call it seed the generator and replay its draws to know what to expect.
 * The order of the votes is not held to a seed, hence the comparisons of sorted lists and sums.
 * The last tests cover the texts, the stored lose count and the settings of five bosses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/random.h"
#include "tests/support/engine_fixture.h"
#include "world/showdown/showdown_settings.h"

namespace kitchen {
namespace {

using CookResult = ShowdownSettings::CookResult;
using ShowdownResult = ShowdownSettings::ShowdownResult;

class ShowdownSettingsTest : public testing::EngineTest {
protected:
    // A new object for every test, so a test may change the seed without affecting the others.
    ShowdownSettings settings;
    void SetUp() override {
        EngineTest::SetUp();
        settings.prefsKey = "test_boss";
        settings.randomSeed = 77;
    }
};

std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

TEST_F(ShowdownSettingsTest, TheLevelResultBecomesThePlayersRatingRoundedHalfToEven) {
    const struct {
        float levelResult;
        // Ten times the result, rounded and kept within 3 to 10: 0.45 gives 4.5 and the even 4,
        // 0.75 gives 7.5 and 8, 0.25 is lifted to 3 and 1.5 is cut to 10. Three votes total at
        // most 1 more or less than three times the rating, so their average still rounds back to
        // it.
        int rating;
    } cases[] = {{0.45f, 4}, {0.75f, 8}, {0.0f, 3}, {1.5f, 10}, {0.25f, 3}, {0.55f, 6}};
    for (const auto& c : cases) {
        const CookResult player = settings.CalculatePlayerResult(c.levelResult, 3);
        EXPECT_EQ(player.AvgRating(), c.rating) << c.levelResult;
        EXPECT_EQ(player.Ratings().size(), 3u);
    }
    // Checked directly because the lower limit of 3 hides this tie above: 0.25 would give 3 with
    // either way of rounding.
    EXPECT_EQ(ShowdownSettings::Round(2.5f), 2);
    EXPECT_EQ(ShowdownSettings::Round(3.5f), 4);
    EXPECT_EQ(ShowdownSettings::Round(7.5f), 8);
}

TEST_F(ShowdownSettingsTest, TheSameSeedAndInputsGiveTheSameValuesWhateverCameBefore) {
    const ShowdownResult first = settings.CalculateResult(0.6f, 3, 0);
    // Moves the engine's generator on, and the next line runs a different calculation; neither may
    // leak into the repeat, so each call has to start from randomSeed again.
    for (int i = 0; i < 5; ++i) engine::Random::Value();
    settings.CalculateResult(0.2f, 4, 1);
    const ShowdownResult again = settings.CalculateResult(0.6f, 3, 0);
    EXPECT_EQ(Sorted(first.PlayerResult().Ratings()), Sorted(again.PlayerResult().Ratings()));
    EXPECT_EQ(Sorted(first.BossResult().Ratings()), Sorted(again.BossResult().Ratings()));
    EXPECT_EQ(first.IsPlayerWon(), again.IsPlayerWon());
}

// Four referees take one draw for the total and one per middle rating; the
// shuffle takes none.
TEST_F(ShowdownSettingsTest, TheShuffleTakesNoDrawOfTheEnginesGenerator) {
    engine::Random::InitState(5);
    settings.GetRatings(3, 4);
    const float after = engine::Random::Value();
    engine::Random::InitState(5);
    // The total for 4 votes around 3 is 12 give or take 4 / 2 = 2, so 10 to 14, the upper bound
    // being excluded. Two middle ratings follow; a draw by the shuffle would put the next value
    // out of step.
    engine::Random::Range(10, 15);
    engine::Random::Value();
    engine::Random::Value();
    EXPECT_EQ(engine::Random::Value(), after);
}

TEST_F(ShowdownSettingsTest, EveryListSumsToItsDrawnTotal) {
    for (int count = 0; count <= 6; ++count) {
        for (int avg : {0, 3, 5, 10}) {
            for (int seed = 1; seed <= 20; ++seed) {
                engine::Random::InitState(seed);
                // The total may stray by half the count, rounded down: 5 votes around 3 give 13 to
                // 17. For one vote the range holds just the average, for none just 0.
                const int half = count / 2;
                const int total = engine::Random::Range(avg * count - half, avg * count + half + 1);
                engine::Random::InitState(seed);
                const std::vector<int> ratings = settings.GetRatings(avg, count);
                ASSERT_EQ(static_cast<int>(ratings.size()), count) << count;
                EXPECT_EQ(Sum(ratings), total) << "count " << count << " avg " << avg << " seed " << seed;
                // From two referees up, one vote is always the average itself.
                if (count >= 2) {
                    EXPECT_NE(std::find(ratings.begin(), ratings.end(), avg), ratings.end());
                }
            }
        }
    }
}

// Below two referees the vote shown is the vote counted: one referee shows
// the rating, none shows nothing and the average is the rating.
TEST_F(ShowdownSettingsTest, BelowTwoRefereesEachRefereeShowsTheRatingCounted) {
    EXPECT_EQ(settings.GetRatings(7, 1), std::vector<int>{7});
    EXPECT_TRUE(settings.GetRatings(7, 0).empty());
    const ShowdownResult alone = settings.CalculateResult(1.0f, 1, 0);
    ASSERT_EQ(alone.PlayerResult().Ratings(), std::vector<int>{10});
    // The boss's rating is drawn, so it is compared with his own average instead of a fixed
    // number.
    EXPECT_EQ(alone.BossResult().Ratings(), std::vector<int>{alone.BossResult().AvgRating()});
    const ShowdownResult none = settings.CalculateResult(1.0f, 0, 0);
    EXPECT_TRUE(none.PlayerResult().Ratings().empty());
    EXPECT_EQ(none.PlayerResult().AvgRating(), 10);
    EXPECT_TRUE(none.IsPlayerWon()) << "a hub without referees can still be won";
    EXPECT_EQ(CookResult({}, 6).AvgRating(), 6);
}

TEST_F(ShowdownSettingsTest, ThePlayerIsForcedToLoseOnlyBelowTheThresholdWhileLossesRemain) {
    std::set<int> fresh, after;
    for (int seed = 1; seed <= 200; ++seed) {
        settings.randomSeed = seed;
        // 0.45 rates 4, below the 5 needed, and no loss has been counted yet, so the boss must
        // land above it, from 5 to 10. With one loss counted, the limit is reached and he must
        // land below, from 0 to 3.
        const ShowdownResult first = settings.CalculateResult(0.45f, 3, 0);
        ASSERT_EQ(first.PlayerResult().AvgRating(), 4);
        fresh.insert(first.BossResult().AvgRating());
        EXPECT_FALSE(first.IsPlayerWon());
        const ShowdownResult rematch = settings.CalculateResult(0.45f, 3, 1);
        after.insert(rematch.BossResult().AvgRating());
        EXPECT_TRUE(rematch.IsPlayerWon());
        // An average at the threshold is never forced to lose.
        EXPECT_TRUE(settings.CalculateResult(0.5f, 3, 0).IsPlayerWon());
    }
    // The sets are ordered, so begin and rbegin give the lowest and highest rating over the 200
    // seeds.
    EXPECT_GE(*fresh.begin(), 5);
    EXPECT_LE(*fresh.rbegin(), 10);
    EXPECT_GE(*after.begin(), 0);
    EXPECT_LE(*after.rbegin(), 3);
    EXPECT_GT(fresh.size(), 2u) << "the distance curve spreads the boss's rating";
}

TEST_F(ShowdownSettingsTest, TheTextsNameTheRatingsTheAveragesAndTheWinner) {
    EXPECT_EQ(CookResult({4, 5, 3}, 4).ToString(), "[4, 5, 3] = 4");
    // The votes decide the average, 12 / 3 = 4, and the 0 passed in is ignored; the number given
    // counts only when there are no votes.
    EXPECT_EQ(CookResult({4, 5, 3}, 0).AvgRating(), 4);
    const ShowdownResult won(CookResult({8, 7, 9}, 8), CookResult({2, 3, 1}, 2));
    EXPECT_EQ(won.ToString(), "Player: [8, 7, 9] = 8\nBoss:   [2, 3, 1] = 2\nWinner: Player");
    // Equal averages are the boss's: [5, 4] rounds 4.5 to 4.
    const ShowdownResult tie(CookResult({5, 4}, 5), CookResult({4, 4}, 4));
    EXPECT_EQ(tie.PlayerResult().AvgRating(), 4);
    EXPECT_FALSE(tie.IsPlayerWon());
    EXPECT_EQ(tie.ToString().substr(tie.ToString().rfind('\n') + 1), "Winner: Boss");
}

TEST_F(ShowdownSettingsTest, TheLoseCountIsStoredUnderTheBossesKey) {
    EXPECT_EQ(settings.CurrentLoseCount(), 0);
    settings.SetCurrentLoseCount(2);
    // Read past the settings, to pin the stored name: renaming the key would lose the counts
    // already saved.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("showdown_lose_count_test_boss", 0), 2);
    ShowdownSettings unnamed;
    EXPECT_EQ(unnamed.LoseCountKey(), "showdown_lose_count_");
}

TEST_F(ShowdownSettingsTest, EveryBossHasRulesOfItsOwnWithTheDefaults) {
    std::set<std::string> keys;
    std::set<int> seeds;
    for (int n = 1; n <= 5; ++n) {
        auto* boss = engine::Assets::LoadSettings<ShowdownSettings>("ShowdownSettings/Boss" + std::to_string(n));
        ASSERT_NE(boss, nullptr) << n;
        EXPECT_FALSE(boss->prefsKey.empty());
        // Sets drop duplicates, so five entries at the end mean five different values. Bosses with
        // the same key would share one lose count.
        keys.insert(boss->prefsKey);
        seeds.insert(boss->randomSeed);
        EXPECT_EQ(boss->playerRatingRange.min, 3.0f);
        EXPECT_EQ(boss->playerRatingRange.max, 10.0f);
        EXPECT_EQ(boss->minRatingForWin, 5);
        EXPECT_EQ(boss->maxLoseCount, 1);
        EXPECT_EQ(boss->ratingCurve.Evaluate(0.25f), 0.25f);
    }
    EXPECT_EQ(keys.size(), 5u);
    EXPECT_EQ(seeds.size(), 5u);
}

}  // namespace
}  // namespace kitchen
