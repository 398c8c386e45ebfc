/*
 * Checks how a field of rivals is worked out and how the player is ranked in it. The tournament's
 * index picks a rule that sets the final ratings, and the seed gives each rival a growth curve
 * that scales its final rating by the tournament's factor, so equal arguments must give an equal
 * field. Positions and brackets are read from that field and the player's stored rating, which the
 * tests change between calls. The rounding helper and the reward brackets are tested at the end
 * without an engine.
 */
#include "world/tournament/tournament_rating_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/tournament/tournament_reward_controller.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::AnimationCurve;
using CookInfo = TournamentRatingController::CookInfo;

constexpr int kSeed = 77;
// With the player this makes a field of 30, so position 30 is the last.
constexpr int kRivals = 29;

// Builds a rule without chance in it: the upper end of a range is not drawn, so low to low + 1
// holds one value.
TournamentRatingController::RatingInfo Rule(int low, int high) {
    TournamentRatingController::RatingInfo rule;
    rule.minResultRating = MinMaxInt(low, low + 1);
    rule.maxResultRating = MinMaxInt(high, high + 1);
    return rule;
}

class TournamentRatingTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ratings.startRatingInfos = {Rule(10, 300)};
        // Two growth curves: one straight, one that has its half by a quarter.
        ratings.enemyRatingIncreaseCurves = {AnimationCurve::Linear(0, 0, 1, 1),
                                             AnimationCurve({{0, 0}, {0.25f, 0.5f, 0, 0}, {1, 1}})};
    }
    std::vector<int> Rivals(float factor) { return ratings.GetCurrentEnemyRatings(kSeed, 0, factor, kRivals); }
    int Position() { return ratings.GetCurrentPlayerPosition(kSeed, 0, 1.0f, kRivals); }

    TournamentRatingController ratings;
};

TEST_F(TournamentRatingTest, RivalsRepeatForTheSameSeedAndSpreadFromTheStrongest) {
    const std::vector<int> final = Rivals(1.0f);
    ASSERT_EQ(final.size(), static_cast<size_t>(kRivals));
    EXPECT_EQ(Rivals(1.0f), final);
    // At the end every curve is at 1: the final ratings fall from 300 to 10.
    EXPECT_EQ(final.front(), 300);
    EXPECT_EQ(final.back(), 10);
    EXPECT_TRUE(std::is_sorted(final.rbegin(), final.rend()));
    // Rival k sits at u = 1 - k / 28 of the way: rival 14 halfway, by floats.
    EXPECT_EQ(final[14], 155);
    // Part way through, each rival stands at its own curve's share of its
    // final rating, and keeps that curve at every factor.
    const std::vector<int> half = Rivals(0.5f), quarter = Rivals(0.25f);
    const auto& curves = ratings.enemyRatingIncreaseCurves;
    int steep = 0;
    for (size_t k = 0; k < final.size(); ++k) {
        const auto at = [&](size_t curve, float factor) {
            return RoundRating(curves[curve].Evaluate(factor) * static_cast<float>(final[k]));
        };
        // The straight curve is tried first, and a rival that does not fit it must be on the
        // other. The check at a quarter then has to agree with that choice: a final rating of 300
        // stands at 75 on the straight curve and at 150 on the steep one.
        const size_t curve = half[k] == at(0, 0.5f) ? 0 : 1;
        EXPECT_EQ(half[k], at(curve, 0.5f)) << k;
        EXPECT_EQ(quarter[k], at(curve, 0.25f)) << k;
        steep += static_cast<int>(curve);
    }
    // Both curves must have been handed out, or the loop above would have tested just one.
    EXPECT_GT(steep, 0);
    EXPECT_LT(steep, kRivals);
    EXPECT_EQ(Rivals(0.0f), std::vector<int>(kRivals, 0));
}

TEST_F(TournamentRatingTest, APlayerTiedWithARivalRanksBelowIt) {
    const std::vector<int> final = Rivals(1.0f);
    // The position is one more than the number of rivals at or above the player. The rivals lie
    // about 10 points apart, so a rating equal to the first counts one rival and gives 2, and 0
    // counts all 29 and gives 30.
    const struct {
        int rating;
        int position;
    } cases[] = {{final[0] + 1, 1}, {final[0], 2}, {final[1], 3}, {0, 30}, {final[28], 30}, {final[28] - 1, 30}};
    for (const auto& c : cases) {
        ratings.PlayerRating() = c.rating;
        EXPECT_EQ(Position(), c.position) << c.rating;
    }
    // Now all the rivals are at 0 as well, and a tie with the whole field still puts the player
    // last.
    ratings.startRatingInfos = {Rule(0, 0)};
    ratings.PlayerRating() = 0;
    EXPECT_EQ(Position(), 30);
}

TEST_F(TournamentRatingTest, ABracketHoldsExactlyItsPositionsWithThePlayerAfterEqualRivals) {
    const std::vector<int> final = Rivals(1.0f);
    ratings.PlayerRating() = final[11];
    // The ends are given in reverse and the bracket still runs from 11 to 30, both included, which
    // makes twenty.
    const std::vector<CookInfo> bracket = ratings.GetCookInfos(kSeed, 0, 1.0f, kRivals, MinMaxInt(30, 11));
    ASSERT_EQ(bracket.size(), 20u);
    for (size_t i = 0; i < bracket.size(); ++i) EXPECT_EQ(bracket[i].currentPosition, static_cast<int>(i) + 11);
    // Rivals 0..11 are above (rival 11 tied): the player is 13th, after rival 11.
    EXPECT_FALSE(bracket[0].isPlayer);
    // Indices count from 0 and positions from 1, so position 11 is rival 10.
    EXPECT_EQ(bracket[0].index, 10);
    EXPECT_EQ(bracket[1].index, 11);
    EXPECT_TRUE(bracket[2].isPlayer);
    EXPECT_EQ(bracket[2].index, -1);
    EXPECT_EQ(bracket[2].currentRating, final[11]);
    // Below the player a rival's index trails its position by two, as the player takes up one
    // place: position 30 is rival 28.
    EXPECT_EQ(bracket.back().index, 28);
    // Positions begin at 1, so a range of 0 to 0 covers nobody.
    EXPECT_TRUE(ratings.GetCookInfos(kSeed, 0, 1.0f, kRivals, MinMaxInt(0, 0)).empty());
}

TEST_F(TournamentRatingTest, RulesRunThroughTheStartListThenCycle) {
    ratings.startRatingInfos = {Rule(1, 1), Rule(2, 2)};
    ratings.cycleRatingInfos = {Rule(10, 10), Rule(11, 11), Rule(12, 12)};
    // Past the start list the index wraps in the cycle list: 4 less the two start rules is 2, the
    // third cycle rule, and 5 comes round to the first.
    const struct {
        int index;
        int low;
    } cases[] = {{0, 1}, {1, 2}, {2, 10}, {4, 12}, {5, 10}, {6, 11}};
    for (const auto& c : cases) {
        const auto* rule = ratings.GetCurrentRatingInfo(c.index);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->minResultRating.min, c.low) << c.index;
    }
    EXPECT_EQ(ratings.GetCurrentRatingInfo(-1), nullptr);
    ratings.cycleRatingInfos.clear();
    EXPECT_EQ(ratings.GetCurrentRatingInfo(2), nullptr);
    // No rule: every rival at 0, so a player at 0 is last.
    EXPECT_EQ(ratings.GetCurrentEnemyRatings(kSeed, 2, 1.0f, kRivals), std::vector<int>(kRivals, 0));
}

TEST_F(TournamentRatingTest, OneRivalIsTheStrongestAndNoRivalsRankThePlayerFirst) {
    // Spreading by k / (count - 1) would divide by zero with one rival, so this case needs its own
    // answer: the top rating.
    EXPECT_EQ(ratings.GetCurrentEnemyRatings(kSeed, 0, 1.0f, 1), std::vector<int>{300});
    EXPECT_TRUE(ratings.GetCurrentEnemyRatings(kSeed, 0, 1.0f, 0).empty());
    EXPECT_EQ(ratings.GetCurrentPlayerPosition(kSeed, 0, 1.0f, 0), 1);
}

TEST_F(TournamentRatingTest, ALevelAddsItsShareOfTheTournamentsAmount) {
    ratings.playerRatingPerLevel = MinMaxInt(10, 21);
    // A full result adds the whole amount to a rating of 0, so the amount drawn can be read from
    // the rating.
    ratings.IncreasePlayerRating(kSeed, 1.0f);
    const int amount = ratings.PlayerRating().Value();
    EXPECT_GE(amount, 10);
    EXPECT_LT(amount, 21);
    // The same seed draws the same amount for every level.
    const struct {
        float result;
        int gain;
    } cases[] = {{0.5f, RoundRating(0.5f * static_cast<float>(amount))}, {2.0f, amount}, {-1.0f, 0}, {0.0f, 0}};
    for (const auto& c : cases) {
        const int before = ratings.PlayerRating().Value();
        ratings.IncreasePlayerRating(kSeed, c.result);
        EXPECT_EQ(ratings.PlayerRating().Value() - before, c.gain) << c.result;
    }
    ratings.GenerateData();
    EXPECT_EQ(ratings.PlayerRating().Value(), 0);
}

TEST(TournamentRounding, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundRating(2.5f), 2);
    EXPECT_EQ(RoundRating(3.5f), 4);
    EXPECT_EQ(RoundRating(7.49f), 7);
    // Converting NaN to an int is undefined in C++, so it has to be caught before the conversion.
    EXPECT_EQ(RoundRating(std::nanf("")), 0);
}

TEST(TournamentRewards, TheFirstEntryAtOrPastThePositionInOrderOfPositions) {
    TournamentRewardController rewards;
    TournamentRewardController::RewardInfo gold{1, {"gold"}}, silver{10, {"silver"}}, bronze{30, {"bronze"}},
        second{10, {"second"}};
    // Listed out of order, with two entries for position 10. Position 2 is past gold, so the next
    // entry up, 10, serves it, and of the two equals the one listed first wins.
    rewards.startRewardSettings = {{{bronze, silver, gold, second}}};
    const struct {
        int position;
        const char* item;
    } cases[] = {{1, "gold"}, {2, "silver"}, {10, "silver"}, {11, "bronze"}, {30, "bronze"}, {31, nullptr}};
    for (const auto& c : cases) {
        TournamentRewardController::RewardInfo found;
        const bool ok = rewards.TryGetCurrentRewardInfo(0, c.position, found);
        EXPECT_EQ(ok, c.item != nullptr) << c.position;
        if (ok) {
            EXPECT_EQ(found.shopItems.front(), c.item);
        }
    }
    TournamentRewardController::RewardInfo found;
    EXPECT_FALSE(rewards.TryGetCurrentRewardInfo(1, 1, found));
    rewards.cycleRewardSettings = {{{gold}}, {{bronze}}};
    // One start entry comes off the index of 2, which leaves 1, the second cycle entry. Its bronze
    // reaches down to position 30 and so covers 5.
    ASSERT_TRUE(rewards.TryGetCurrentRewardInfo(2, 5, found));
    EXPECT_EQ(found.shopItems.front(), "bronze");
}

}  // namespace
}  // namespace kitchen
