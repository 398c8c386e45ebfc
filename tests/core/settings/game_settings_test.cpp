/*
 * Exercises how GameSettings takes in values from outside: remote records through ApplyRemotes,
 * its own serialized texts, raw JSON fields through FromJson, and the authored asset from disk.
 * The tests share one pattern: put known values in place, feed an input, then check whether the
 * values changed and how many warnings were logged. Input that fails a check leaves the earlier
 * value standing. The pan strategy exists twice, as an authoring copy on the settings and as the
 * one held by fryingPanRecipeStage, and several checks depend on which of the two a call writes.
 */
#include "core/settings/game_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/assets.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/out_of_range_numbers.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class GameSettingsTest : public testing::EngineTest {
protected:
    static RageSettings Tier(int index, int cuts) {
        RageSettings tier;
        tier.rageIndex = index;
        tier.cutCountToNextRage = cuts;
        return tier;
    }
    // The resize leaves each desc at its default values. The accepted case of the pan strategy
    // test relies on those defaults passing the remote checks, so a default that became unplayable
    // would fail it.
    static PanControllerStrategyDescInfo Group(int startNumber, int descCount) {
        PanControllerStrategyDescInfo group;
        group.startNumber = startNumber;
        group.descs.resize(static_cast<size_t>(descCount));
        return group;
    }

    // GoogleTest builds a new fixture object for each test, so changes made here don't carry over
    // from one test to the next.
    GameSettings settings;
};

TEST_F(GameSettingsTest, RemoteRageLadderReplacesTheAuthoredOneOnlyWhenItHasTiers) {
    settings.knifeRageSettings.rageSettings = {Tier(0, 5), Tier(1, 7)};
    const KnifeRageSettings authored = settings.knifeRageSettings;
    KnifeRageSettings empty;
    KnifeRageSettings remote;
    remote.rageSettings = {Tier(0, 3)};

    // ApplyRemotes is overloaded for ladder and pan strategy pointers, so a bare nullptr would be
    // ambiguous; the cast picks the ladder overload.
    settings.ApplyRemotes(static_cast<const KnifeRageSettings*>(nullptr));
    EXPECT_EQ(settings.knifeRageSettings, authored);
    {
        // The capture lives in its own scope, so the one expected warning belongs to the empty
        // ladder alone.
        LogCapture log;
        settings.ApplyRemotes(&empty);
        EXPECT_EQ(settings.knifeRageSettings, authored);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    settings.ApplyRemotes(&remote);
    EXPECT_EQ(settings.knifeRageSettings, remote);
}

// The group with its first desc changed.
template <class F>
PanControllerStrategyDescInfo WithDesc(PanControllerStrategyDescInfo group, F change) {
    // The group needs at least one desc, because front() on an empty vector is undefined. The
    // group was taken by value, so the caller's object stays unchanged.
    change(group.descs.front());
    return group;
}

TEST_F(GameSettingsTest, RemotePanStrategyNeedsGroupsThatAllHoldPlayableDescs) {
    settings.fryingPanRecipeStage->panControllerStrategyInfo.seed = 7;
    // The baseline that refused records must leave in place: seed 7 and a single group.
    settings.fryingPanRecipeStage->panControllerStrategyInfo.descInfos = {Group(0, 2)};
    const struct {
        const char* name;
        std::vector<PanControllerStrategyDescInfo> groups;
        bool accepted;
    } cases[] = {
        {"no groups", {}, false},
        {"a group without descs", {Group(0, 1), Group(3, 0)}, false},
        {"a desc without a heat scale", {Group(0, 1), WithDesc(Group(3, 1), [](auto& d) { d.generalDuration = 0; })},
         false},
        {"a desc with a negative zone", {WithDesc(Group(0, 1), [](auto& d) { d.correctTimeDuration = -1; })}, false},
        {"a desc with a negative speed", {WithDesc(Group(0, 1), [](auto& d) { d.decreaseProgressSpeed = -2; })},
         false},
        {"every group with descs", {Group(0, 1), Group(3, 2)}, true},
    };
    // The settings are not reset between cases, so the accepted case has to stay last. Placed
    // earlier, it would leave seed 42 and two groups behind, and the refused cases after it would
    // no longer find seed 7 and one group.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanControllerStrategyInfo remote;
        remote.seed = 42;
        remote.descInfos = c.groups;
        settings.ApplyRemotes(&remote);
        const auto& applied = settings.fryingPanRecipeStage->panControllerStrategyInfo;
        // The seed tells the outcomes apart even where the sizes agree: the negative zone case
        // also holds one group, like the baseline, but a refused record must leave 7 rather than
        // 42.
        EXPECT_EQ(applied.seed, c.accepted ? 42 : 7);
        EXPECT_EQ(applied.descInfos.size(), c.accepted ? c.groups.size() : 1u);
    }
    // The authoring copy is not what the stage plays.
    EXPECT_TRUE(settings.panControllerStrategyInfo.descInfos.empty());
}

// Checks both round trips first, then feeds each Deserialize call a text it has to refuse.
TEST_F(GameSettingsTest, SerializedTextsGoBackThroughTheRemoteChecks) {
    settings.knifeRageSettings.rageSettings = {Tier(0, 4), Tier(1, 6)};
    settings.SerializeKnifeRageSettings();
    const std::string written = settings.knifeRageSettingsSerializedString;
    EXPECT_NE(written.find(R"("rageSettings":[{"animationTime")"), std::string::npos) << written;
    // With the ladder emptied, the two tiers found afterwards can only have come from the
    // serialized string.
    settings.knifeRageSettings.rageSettings.clear();
    settings.DeserializeKnifeRageSettings();
    ASSERT_EQ(settings.knifeRageSettings.rageSettings.size(), 2u);
    EXPECT_EQ(settings.knifeRageSettings.rageSettings[1].cutCountToNextRage, 6);

    // SerializePan reads the authoring copy, while DeserializePan delivers into the stage's
    // strategy, so start number 2 has to travel from one to the other.
    settings.panControllerStrategyInfo.descInfos = {Group(2, 1)};
    settings.SerializePan();
    settings.DeserializePan();
    ASSERT_EQ(settings.fryingPanRecipeStage->panControllerStrategyInfo.descInfos.size(), 1u);
    EXPECT_EQ(settings.fryingPanRecipeStage->panControllerStrategyInfo.descInfos[0].startNumber, 2);

    LogCapture log;
    // This text breaks off in the middle of a tier and is not valid JSON. The pan text below is
    // valid JSON but holds null where a group belongs. Each must cost one warning, two together,
    // and keep what the round trips left.
    settings.knifeRageSettingsSerializedString = R"({"rageSettings":[{"rageIndex":)";
    settings.DeserializeKnifeRageSettings();
    settings.panControllerStrategyInfoSerializedString = R"({"descInfos":[null]})";
    settings.DeserializePan();
    EXPECT_EQ(settings.knifeRageSettings.rageSettings.size(), 2u);
    EXPECT_EQ(settings.fryingPanRecipeStage->panControllerStrategyInfo.descInfos.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(GameSettingsTest, AnEnumNumberThatNamesNoMemberKeepsTheValue) {
    settings.knifeCutMoveType = MoverType::New;
    LogCapture log;
    // The refused 7 must not stop the other fields of the same object: 2 and 5 still arrive.
    settings.FromJson({{"knifeCutMoveType", 7}, {"decorationDeskType", 2}, {"collectXReward", 5}});
    EXPECT_EQ(settings.knifeCutMoveType, MoverType::New);
    EXPECT_EQ(settings.decorationDeskType, DecorationDeskType::DefaultPremiumDefault);
    EXPECT_EQ(settings.collectXReward, 5);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "GameSettings: knifeCutMoveType 7 is no MoverType; keeping New"));
}

TEST_F(GameSettingsTest, NumbersOutOfAFieldsRangeKeepTheValue) {
    for (const auto& number : testing::kOutOfRangeInts) {
        SCOPED_TRACE(number.text);
        // Both fields are set again on each pass, so a value let through by one number can't
        // affect the check of the next.
        settings.rouletteSeed = 9;
        settings.hubType = HubType::Default;
        // Parsing from text lets the JSON library choose the number's type, as it would for a real
        // document.
        const auto value = nlohmann::json::parse(number.text);
        LogCapture log;
        settings.FromJson({{"rouletteSeed", value}, {"hubType", value}, {"collectXReward", 5}});
        EXPECT_EQ(settings.rouletteSeed, 9);
        EXPECT_EQ(settings.hubType, HubType::Default);
        EXPECT_EQ(settings.collectXReward, 5);
        EXPECT_TRUE(log.Has(LogLevel::Warning, testing::IntRefused("rouletteSeed", number.logged)));
        EXPECT_TRUE(log.Has(LogLevel::Warning, testing::IntRefused("hubType", number.logged)));
        // Exactly one message per refused field. The enum field reports the same range refusal as
        // the plain integer, with no second message about an unknown member.
        EXPECT_EQ(log.Count(), 2);
    }
}

TEST_F(GameSettingsTest, AuthoredSettingsLoadWithAPlayableLadderAndPanStrategy) {
    // The capture starts before the load, so warnings raised while reading the asset count too.
    LogCapture log;
    GameSettings* authored = engine::Assets::LoadSettings<GameSettings>("GameSettings");
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    const auto& ladder = authored->knifeRageSettings.rageSettings;
    // At least two tiers are required, so the speed comparison in the loop runs at least once.
    ASSERT_GE(ladder.size(), 2u);
    for (size_t i = 0; i < ladder.size(); ++i) {
        EXPECT_EQ(ladder[i].rageIndex, static_cast<int>(i));
        EXPECT_GT(ladder[i].cutCountToNextRage, 0);
        EXPECT_GT(ladder[i].animationTime, 0.0f);
        if (i > 0) {
            EXPECT_LT(ladder[i].animationTime, ladder[i - 1].animationTime) << "a higher tier chops faster";
        }
    }
    PanControllerStrategy5TimerDesc desc;
    EXPECT_TRUE(authored->fryingPanRecipeStage->panControllerStrategyInfo.TryGetDesc(0, desc));
    // The authoring copy matches what the stage plays, so a serialize round trip changes nothing.
    EXPECT_EQ(engine::json::ToJson(authored->panControllerStrategyInfo),
              engine::json::ToJson(authored->fryingPanRecipeStage->panControllerStrategyInfo));
}

}  // namespace
}  // namespace kitchen
