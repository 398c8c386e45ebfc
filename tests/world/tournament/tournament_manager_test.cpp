/*
 * Drives TournamentManager on a clock moved by hand: which window a moment falls in, when the
 * rating may grow, and how the record is stored, read back and replaced. SetUp authors a repeating
 * schedule; most tests then set the time, call Initialize and move the clock across an edge of the
 * window. Initialize reads the stored record or makes one from the current time, so the time it
 * should see is set first. Record, name and rating pass through CustomPrefs, which lets a second
 * manager carry on from the first.
 */
#include "world/tournament/tournament_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/world/tournament/tournament_fixture.h"

namespace kitchen {
namespace {

class TournamentManagerTest : public testing::TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        // Windows of 10:00 to 12:00 with an hour's pause: 13:00 to 15:00 next.
        manager.settings.tournamentStartDateTime = CustomDateTime(2030, 5, 1, 10, 0, 0);
        // The second argument counts hours: two of play and one of pause repeat every three hours.
        manager.settings.tournamentDuration = CustomTimeSpan(0, 2, 0, 0);
        manager.settings.intervalBetweenTournaments = CustomTimeSpan(0, 1, 0, 0);
        // The upper end of a range is not drawn, so this one yields 14 each time and the ratings
        // expected below are exact.
        manager.ratingController.playerRatingPerLevel = MinMaxInt(14, 15);
        TournamentRatingController::RatingInfo rule;
        // Single-value ranges again: at the end the weakest rival has 0 and the strongest 100.
        rule.minResultRating = MinMaxInt(0, 1);
        rule.maxResultRating = MinMaxInt(100, 101);
        manager.ratingController.cycleRatingInfos = {rule};
    }
    int Rating() { return manager.ratingController.PlayerRating().Value(); }

    TournamentManager manager;
};

TEST_F(TournamentManagerTest, FindsTheWindowThatHasNotEndedByDividingThePeriod) {
    // 14:00 is four hours past the start, which holds one whole period of three, so the window
    // starts at 13:00. At 12:30 no whole period has passed, but the first window is over and the
    // next is taken. Eight periods fill a day, so ten years later the windows still start at
    // 10:00.
    const struct {
        const char* name;
        DateTime now;
        DateTime start, finish;
    } cases[] = {
        {"before the first", Local(2030, 5, 1, 9, 0), Local(2030, 5, 1, 10, 0), Local(2030, 5, 1, 12, 0)},
        {"at the first's end", Local(2030, 5, 1, 12, 0), Local(2030, 5, 1, 10, 0), Local(2030, 5, 1, 12, 0)},
        {"in the pause", Local(2030, 5, 1, 12, 30), Local(2030, 5, 1, 13, 0), Local(2030, 5, 1, 15, 0)},
        {"inside the second", Local(2030, 5, 1, 14, 0), Local(2030, 5, 1, 13, 0), Local(2030, 5, 1, 15, 0)},
        {"years later", Local(2040, 5, 1, 11, 0), Local(2040, 5, 1, 10, 0), Local(2040, 5, 1, 12, 0)},
    };
    for (const auto& c : cases) {
        DateTime start, finish;
        manager.settings.FindClosestTournament(c.now, start, finish);
        EXPECT_EQ(start, c.start) << c.name;
        EXPECT_EQ(finish, c.finish) << c.name;
    }
}

TEST_F(TournamentManagerTest, ALengthOrPauseOfZeroOrLessMakesOneWindow) {
    // A length below zero is not held to zero: 10:00 less three hours finishes at 7:00, before its
    // own start.
    const struct {
        CustomTimeSpan duration, interval;
        DateTime finish;
    } cases[] = {
        {CustomTimeSpan(0, 2, 0, 0), CustomTimeSpan(0, 0, 0, 0), Local(2030, 5, 1, 12, 0)},
        {CustomTimeSpan(0, 2, 0, 0), CustomTimeSpan(0, -1, 0, 0), Local(2030, 5, 1, 12, 0)},
        {CustomTimeSpan(0, 0, 0, 0), CustomTimeSpan(0, 1, 0, 0), Local(2030, 5, 1, 10, 0)},
        {CustomTimeSpan(0, -3, 0, 0), CustomTimeSpan(0, 1, 0, 0), Local(2030, 5, 1, 7, 0)},
    };
    for (const auto& c : cases) {
        manager.settings.tournamentDuration = c.duration;
        manager.settings.intervalBetweenTournaments = c.interval;
        DateTime start, finish;
        // Sixty years on, a schedule that repeats would give a window near 2090. Getting the one
        // of 2030 shows that it does not repeat.
        manager.settings.FindClosestTournament(Local(2090, 1, 1, 0, 0), start, finish);
        EXPECT_EQ(start, Local(2030, 5, 1, 10, 0));
        EXPECT_EQ(finish, c.finish);
    }
}

TEST_F(TournamentManagerTest, InThePauseTheNextWindowIsNeitherActiveNorFinished) {
    SetNow(Local(2030, 5, 1, 12, 30));
    // Initialize has not been called, and the manager still answers with the window to come, under
    // index 0.
    const TournamentManager::TournamentData data = manager.GetCurrentTournamentData();
    EXPECT_EQ(data.tournamentIndex, 0);
    EXPECT_EQ(data.startDate, Local(2030, 5, 1, 13, 0));
    EXPECT_EQ(data.finishDate, Local(2030, 5, 1, 15, 0));
    EXPECT_FALSE(manager.IsTournamentActive());
    EXPECT_FALSE(manager.IsTournamentFinished());
    EXPECT_FLOAT_EQ(TournamentManager::GetTournamentFactor(data.startDate, data.finishDate), 0.0f);
    // A full result adds nothing before the window opens.
    manager.TryIncreasePlayerRating(1.0f);
    EXPECT_EQ(Rating(), 0);
}

TEST_F(TournamentManagerTest, TheWindowHoldsBothEndsForTheRating) {
    SetNow(Local(2030, 5, 1, 10, 0));
    manager.Initialize();
    manager.TryIncreasePlayerRating(0.5f);
    EXPECT_EQ(Rating(), 7);  // round(0.5 x 14)
    SetNow(Local(2030, 5, 1, 12, 0));
    EXPECT_TRUE(manager.IsTournamentActive());
    // Noon is the last instant that counts: the full 14 goes on top of the 7.
    manager.TryIncreasePlayerRating(1.0f);
    EXPECT_EQ(Rating(), 21);
    // One tick is the smallest step out of the window, so the edge is tested exactly.
    SetNowTicks(Local(2030, 5, 1, 12, 0).Ticks() + 1);
    manager.TryIncreasePlayerRating(1.0f);
    EXPECT_EQ(Rating(), 21);
    EXPECT_TRUE(manager.IsTournamentFinished());
    const auto data = manager.GetCurrentTournamentData();
    EXPECT_FLOAT_EQ(TournamentManager::GetTournamentFactor(data.startDate, data.finishDate), 1.0f);
}

TEST_F(TournamentManagerTest, TheFactorIsTheElapsedShare) {
    const DateTime start = Local(2030, 5, 1, 10, 0), finish = Local(2030, 5, 1, 12, 0);
    // Half an hour out of two gives 0.25, and outside the window the share is held at 0 or 1. The
    // last case swaps the ends: 11:00 is before the start at 12:00 and gives 0, although it is
    // past the finish.
    const struct {
        DateTime now, start, finish;
        float factor;
    } cases[] = {
        {Local(2030, 5, 1, 9, 0), start, finish, 0.0f},
        {Local(2030, 5, 1, 10, 30), start, finish, 0.25f},
        {Local(2030, 5, 1, 13, 0), start, finish, 1.0f},
        // A window of no length: 0 before it, 1 from it.
        {Local(2030, 5, 1, 9, 59), start, start, 0.0f},
        {Local(2030, 5, 1, 10, 0), start, start, 1.0f},
        {Local(2030, 5, 1, 11, 0), finish, start, 0.0f},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        EXPECT_FLOAT_EQ(TournamentManager::GetTournamentFactor(c.start, c.finish), c.factor);
    }
}

TEST_F(TournamentManagerTest, AStartStoresRecordZeroAndAGeneratedNameThatARestartKeeps) {
    SetNow(Local(2030, 5, 1, 11, 0));
    manager.Initialize();
    // Read from the prefs and not from the manager, to show that Initialize has written the
    // record.
    const std::string stored = CustomPrefs::GetString(TournamentManager::kDataKey);
    ASSERT_FALSE(stored.empty());
    const auto first = manager.GetCurrentTournamentData();
    EXPECT_EQ(first.tournamentIndex, 0);
    const std::string name = manager.cookNameController.PlayerName().Value();
    // "Player" and four digits make ten characters, so the number begins at offset 6.
    ASSERT_EQ(name.size(), 10u);
    EXPECT_EQ(name.substr(0, 6), "Player");
    const int number = std::stoi(name.substr(6));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9998);
    manager.TryIncreasePlayerRating(1.0f);

    // A later start, on another day and seed of the clock, reads it all back.
    SetNow(Local(2030, 5, 1, 11, 40));
    // Only the settings and the rating range are copied across. Record, name and rating can reach
    // this manager through the prefs alone.
    TournamentManager restarted;
    restarted.settings = manager.settings;
    restarted.ratingController.playerRatingPerLevel = manager.ratingController.playerRatingPerLevel;
    restarted.Initialize();
    EXPECT_EQ(restarted.GetCurrentTournamentData(), first);
    EXPECT_EQ(restarted.cookNameController.PlayerName().Value(), name);
    EXPECT_EQ(restarted.ratingController.PlayerRating().Value(), 14);
}

TEST_F(TournamentManagerTest, TheRecordReadsBackTheSameInstantsAndUnreadableOnesCountAsFinished) {
    // These values show up a loss of precision: the seed is one below the largest 32-bit int, and
    // the start lies one tick past a full minute, which a format in whole seconds would drop.
    TournamentManager::TournamentData data;
    data.tournamentIndex = 3;
    data.tournamentSeed = 2147483646;
    data.startDate = DateTime(Local(2030, 5, 1, 10, 0).Ticks() + 1, DateTimeKind::Local);
    data.finishDate = Local(9999, 12, 31, 23, 59);
    const std::string text = TournamentManager::SerializeTournamentData(data);
    EXPECT_EQ(TournamentManager::DeserializeTournamentData(text), data);
    EXPECT_EQ(TournamentManager::SerializeTournamentData(std::nullopt), "");
    EXPECT_FALSE(TournamentManager::DeserializeTournamentData("").has_value());

    // Empty text means no record, but unreadable text gives a record with both dates at the
    // minimum, long past for the clock. One bad date spoils both: in the third text only the start
    // is a word, and the finish still comes back as the minimum.
    for (const char* bad : {"{not json", "[1, 2]", R"({"tournamentIndex": 4, "startDate": "soon", "finishDate": "1"})",
                            R"({"tournamentIndex": 4, "startDate": "-5", "finishDate": "1"})",
                            R"({"tournamentIndex": 4})"}) {
        const auto read = TournamentManager::DeserializeTournamentData(bad);
        ASSERT_TRUE(read.has_value()) << bad;
        EXPECT_EQ(read->startDate, DateTime::MinValue()) << bad;
        EXPECT_EQ(read->finishDate, DateTime::MinValue()) << bad;
    }
}

TEST_F(TournamentManagerTest, AStoredRecordThatDoesNotParseKeepsTheRatingAndTheText) {
    // Set before Initialize, as a rating left by an earlier run would be. Starting a new
    // tournament would reset it to 0.
    manager.ratingController.PlayerRating() = 55;
    CustomPrefs::SetString(TournamentManager::kDataKey, "{broken");
    SetNow(Local(2030, 5, 1, 11, 0));
    manager.Initialize();
    EXPECT_TRUE(manager.IsTournamentFinished());
    EXPECT_EQ(Rating(), 55);
    // The broken record counts as finished, so the rating is locked, and neither this call nor
    // Initialize writes over the stored text.
    manager.TryIncreasePlayerRating(1.0f);
    EXPECT_EQ(Rating(), 55);
    EXPECT_EQ(CustomPrefs::GetString(TournamentManager::kDataKey), "{broken");
}

TEST_F(TournamentManagerTest, TheNextTournamentStartsOnlyOnAClaimWithARatingOfZero) {
    SetNow(Local(2030, 5, 1, 11, 0));
    manager.Initialize();
    manager.TryIncreasePlayerRating(1.0f);
    SetNow(Local(2030, 5, 1, 12, 30));
    EXPECT_TRUE(manager.IsTournamentFinished());
    // The clock alone does not move the record on: in the pause the finished tournament is still
    // the current one.
    EXPECT_EQ(manager.GetCurrentTournamentData().tournamentIndex, 0);
    // The claim takes the next window from the clock, raises the index to 1 and drops the rating
    // of 14.
    manager.ProcessRewardClaim();
    const auto next = manager.GetCurrentTournamentData();
    EXPECT_EQ(next.tournamentIndex, 1);
    EXPECT_EQ(next.startDate, Local(2030, 5, 1, 13, 0));
    EXPECT_EQ(Rating(), 0);
}

TEST_F(TournamentManagerTest, AFinishedTournamentRewardsTheFinalPosition) {
    TournamentRewardController::RewardInfo top, rest;
    top.requiredPosition = 3;
    top.shopItems = {"top"};
    rest.requiredPosition = 30;
    rest.shopItems = {"rest"};
    // The entries are listed with the wider one first. The player has no points and loses the tie
    // with the weakest rival at 0, so the last place is past position 3 and falls to the entry for
    // 30.
    manager.rewardController.cycleRewardSettings = {{{rest, top}}};
    SetNow(Local(2030, 5, 1, 11, 0));
    manager.Initialize();
    TournamentRewardController::RewardInfo reward;
    // While the window is open there is no reward to give.
    EXPECT_FALSE(manager.TryGetTournamentFinishReward(reward));
    SetNow(Local(2030, 5, 1, 12, 1));
    ASSERT_TRUE(manager.TryGetTournamentFinishReward(reward));
    EXPECT_EQ(reward.shopItems, std::vector<std::string>{"rest"});
}

}  // namespace
}  // namespace kitchen
