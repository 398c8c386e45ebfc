/*
 * Covers the two halves of DayProgressController: the static store of a day's level results in
 * player preferences, and the rewards that each controller object adds up from its table. The
 * store has no state of its own in these tests; each call goes through one JSON text under a
 * single key, so tests plant or read that text directly. The reward table can be replaced by
 * remote settings or by its serialized string, and it stays as it was when either brings no usable
 * list.
 */
#include "core/day/day_progress_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using Controller = DayProgressController;
using Reaction = CustomerReactionType;

class DayProgressTest : public testing::EngineTest {
protected:
    // Reading the raw text bypasses the controller, so the tests see the exact stored form and not
    // what its parser makes of it.
    static std::string Stored() { return PlayerPrefs::GetString(Controller::DayProgressDataPrefsKey); }
    static void Store(const char* text) { PlayerPrefs::SetString(Controller::DayProgressDataPrefsKey, text); }
};

TEST_F(DayProgressTest, WritingAPositionPadsSkippedOnesAndStoresTheDayWithoutFlushing) {
    // The count is taken before the write, so the later comparison shows that storing a result
    // does not force the preferences out.
    const int flushes = prefs->FlushCount();
    // The day is empty, so positions 0 and 1 do not exist yet and are filled with the default
    // result, reaction 1 with no coins.
    Controller::SetLevelResultData(2, {Reaction::Happy, 120});
    EXPECT_EQ(Stored(),
              R"({"levelResultDatas":[{"coinsReward":0,"customerReactionType":1},)"
              R"({"coinsReward":0,"customerReactionType":1},{"coinsReward":120,"customerReactionType":2}]})");
    EXPECT_EQ(prefs->FlushCount(), flushes);

    // Replaying a position overwrites it; the next one appends.
    Controller::SetLevelResultData(0, {Reaction::Sad, 40});
    // Position 3 equals the current length, so the result is added at the end without padding.
    Controller::SetLevelResultData(3, {Reaction::VerySad, 5});
    const auto day = Controller::GetDayProgressData().levelResultDatas;
    const std::vector<Controller::LevelResultData> expected = {
        {Reaction::Sad, 40}, Controller::LevelResultData::Default(), {Reaction::Happy, 120}, {Reaction::VerySad, 5}};
    EXPECT_EQ(day, expected);
    // The optional must hold a value before the next line reads through it, so a failure stops the
    // test here.
    ASSERT_TRUE(Controller::GetLastLevelResultData().has_value());
    EXPECT_EQ(*Controller::GetLastLevelResultData(), expected.back());
}

TEST_F(DayProgressTest, ClearedDayStoresAnEmptyValueAndReadsEmpty) {
    Controller::SetLevelResultData(0, {Reaction::Happy, 80});
    Controller::ClearData();
    // Clearing keeps the key and stores an empty text, so a cleared day still counts as having a
    // key.
    EXPECT_TRUE(PlayerPrefs::HasKey(Controller::DayProgressDataPrefsKey));
    EXPECT_EQ(Stored(), "");
    EXPECT_FALSE(Controller::GetLastLevelResultData().has_value());
    EXPECT_TRUE(Controller::GetDayProgressData().levelResultDatas.empty());

    // Saving a null day leaves the same empty text as clearing does.
    Controller::SaveDayProgressData(nullptr);
    EXPECT_EQ(Stored(), "");
}

TEST_F(DayProgressTest, StoredTextsThatDoNotParseReadAsAnEmptyDayWithAWarning) {
    // An object without the list is valid and silently gives an empty day, while cut-off text, a
    // number in place of the list and an array at the top do not parse.
    const struct {
        const char* stored;
        bool warns;
    } cases[] = {
        {R"({})", false},
        {R"({"levelResultDatas":[{"customerReactionType":2,)", true},
        {R"({"levelResultDatas":5})", true},
        {R"([1,2])", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Store(c.stored);
        LogCapture log;
        EXPECT_TRUE(Controller::GetDayProgressData().levelResultDatas.empty());
        EXPECT_FALSE(Controller::GetLastLevelResultData().has_value());
        // Both reads above parse the stored text anew, so one broken text warns twice.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 2 : 0);
    }
    // The next finished level starts the day afresh over the broken text.
    Store("not json");
    // The broken text reads as an empty day, so position 0 goes into a new list and the write
    // replaces the old text.
    Controller::SetLevelResultData(0, {Reaction::Happy, 60});
    EXPECT_EQ(Stored(), R"({"levelResultDatas":[{"coinsReward":60,"customerReactionType":2}]})");
}

TEST_F(DayProgressTest, NegativePositionIsRefused) {
    Controller::SetLevelResultData(0, {Reaction::Happy, 60});
    const std::string before = Stored();
    LogCapture log;
    // No place in the list exists before 0, so the call warns and leaves the stored text
    // untouched.
    Controller::SetLevelResultData(-1, {Reaction::Sad, 1});
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

class DayRewardTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The table repeats Gems within VeryHappy and repeats Happy as a whole, so taking the
        // first match and adding up all matches give different totals.
        controller.levelRewardInfos = {
            {Reaction::VeryHappy, {{CurrencyType::Gems, 3}, {CurrencyType::Coins, 50}, {CurrencyType::Gems, 9}}},
            {Reaction::Happy, {{CurrencyType::Gems, 2}}},
            {Reaction::Sad, {}},
            {Reaction::Happy, {{CurrencyType::Gems, 7}, {CurrencyType::Coins, 7}}},
        };
    }
    Controller controller;
};

TEST_F(DayRewardTest, TotalTakesTheFirstEntryOfEachReactionAndCurrency) {
    const std::vector<Reaction> day = {Reaction::VeryHappy, Reaction::Sad, Reaction::Happy};
    // VeryHappy gives 3, Sad has no rewards and Happy gives 2, so the total is 5. Adding the
    // repeated entries would give 3 + 9 + 2 + 7 = 21.
    EXPECT_EQ(controller.GetTotalReward(day, CurrencyType::Gems), 5);
    // The 50 comes from VeryHappy alone. The first Happy entry has no coins, and the search does
    // not go on to the second one with its 7.
    EXPECT_EQ(controller.GetTotalReward(day, CurrencyType::Coins), 50);
    // A reaction without an entry in the table adds nothing.
    EXPECT_EQ(controller.GetTotalReward({Reaction::VerySad, Reaction::None}, CurrencyType::Gems), 0);
    EXPECT_EQ(controller.GetTotalReward({}, CurrencyType::Gems), 0);
}

TEST_F(DayRewardTest, RemoteRewardsNeedAList) {
    const auto authored = controller.levelRewardInfos;
    controller.ApplyRemotes(nullptr);
    // The list is optional, and these settings leave it unset, which is treated like having no
    // remote settings.
    Controller::DayProgressSettings noList;
    controller.ApplyRemotes(&noList);
    EXPECT_EQ(controller.levelRewardInfos, authored);

    Controller::DayProgressSettings remote;
    remote.levelRewardInfos = std::vector<Controller::LevelRewardInfo>{{Reaction::Sad, {{CurrencyType::Coins, 1}}}};
    controller.ApplyRemotes(&remote);
    EXPECT_EQ(controller.levelRewardInfos, *remote.levelRewardInfos);

    Controller::DayProgressSettings empty;
    // This creates a list that is present but empty. Unlike an unset list, it replaces the table
    // and clears it.
    empty.levelRewardInfos.emplace();
    controller.ApplyRemotes(&empty);
    EXPECT_TRUE(controller.levelRewardInfos.empty());
}

TEST_F(DayRewardTest, SerializedRewardsRoundTripAndANullEntryKeepsThem) {
    const auto authored = controller.levelRewardInfos;
    controller.Serialize();
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means the text begins with this prefix.
    EXPECT_EQ(controller.dayProgressSettingsSerializedString.rfind(R"({"levelRewardInfos":[{"customerReactionType":1,)", 0),
              0u)
        << controller.dayProgressSettingsSerializedString;
    // Emptying the table first makes sure that the entries compared below came from the string.
    controller.levelRewardInfos.clear();
    controller.Deserialize();
    EXPECT_EQ(controller.levelRewardInfos, authored);

    LogCapture log;
    controller.dayProgressSettingsSerializedString =
        R"({"levelRewardInfos":[{"customerReactionType":1,"rewardInfos":[]},null]})";
    controller.Deserialize();
    // The first entry in the text is valid, yet it is not applied either: one null refuses the
    // whole list.
    EXPECT_EQ(controller.levelRewardInfos, authored);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    controller.dayProgressSettingsSerializedString = R"({"other":1})";
    // An object without the list parses but brings no rewards, so the table is kept.
    controller.Deserialize();
    EXPECT_EQ(controller.levelRewardInfos, authored);
}

TEST_F(DayRewardTest, AuthoredRewardsGrowWithTheCustomersMood) {
    LogCapture log;
    Controller* authored = engine::Assets::LoadSettings<Controller>("DayProgressController");
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // The order matters, because the loop below compares each reaction with the one just before
    // it.
    const Reaction best_to_worst[] = {Reaction::VeryHappy, Reaction::Happy, Reaction::Sad, Reaction::VerySad};
    for (CurrencyType currency : {CurrencyType::Gems, CurrencyType::Coins}) {
        SCOPED_TRACE(EnumToString(currency));
        // The best mood must pay something, since a table of zeros would also satisfy the
        // comparisons below.
        EXPECT_GT(authored->GetTotalReward({Reaction::VeryHappy}, currency), 0);
        // Starting at 1 gives the three neighbouring pairs. Equal rewards are allowed, but a worse
        // mood may not pay more.
        for (size_t i = 1; i < std::size(best_to_worst); ++i)
            EXPECT_GE(authored->GetTotalReward({best_to_worst[i - 1]}, currency),
                      authored->GetTotalReward({best_to_worst[i]}, currency));
    }
}

}  // namespace
}  // namespace kitchen
