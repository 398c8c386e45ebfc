/*
 * Covers how LevelResultSettings maps a level result or a customer reaction to a tier, and how
 * remote records and serialized text may replace the tiers. A lookup by result takes the tier with
 * the lowest maxLevelResult that is not below the result, whatever the list order, while a lookup
 * by reaction follows list order. A replacement list counts only if its highest tier reaches 1;
 * otherwise the present tiers stay. The last test applies the lookup to the authored asset.
 */
#include "core/settings/level_result_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/util/json.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using R = CustomerReactionType;

// The default multiplier of 1 is also what a record without that key reads as, so expected tiers
// can leave it out.
ResultInfo Tier(float max, R reaction, float multiplier = 1.0f) {
    return ResultInfo{max, reaction, multiplier};
}

class LevelResultSettingsTest : public testing::EngineTest {
protected:
    LevelResultSettings settings;
};

TEST_F(LevelResultSettingsTest, ResultPicksTheFirstTierThatReachesItInAnyListOrder) {
    std::vector<ResultInfo> tiers = {Tier(0.4f, R::Sad), Tier(0.7f, R::Happy), Tier(1.0f, R::VeryHappy)};
    // next_permutation visits each order only when it starts from the sorted one, and it must use
    // the same comparison as this sort. Three tiers give 6 orders, each tried with 6 results.
    std::sort(tiers.begin(), tiers.end(),
              [](const ResultInfo& a, const ResultInfo& b) { return a.maxLevelResult < b.maxLevelResult; });
    const struct {
        // A tier's maximum is inclusive: 0.4 still belongs to Sad, while 0.41 moves on to the tier
        // up to 0.7.
        float result;
        R reaction;
    } cases[] = {{0.0f, R::Sad},   {0.4f, R::Sad},        {0.41f, R::Happy},
                 {0.7f, R::Happy}, {0.95f, R::VeryHappy}, {1.0f, R::VeryHappy}};
    // The body runs before the first permutation step, so the sorted order is tested as well.
    do {
        settings.resultInfos = tiers;
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "result " << c.result << " with the first tier up to "
                                              << tiers[0].maxLevelResult);
            const ResultInfo* info = settings.GetResultInfo(c.result);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->customerReactionType, c.reaction);
        }
    } while (std::next_permutation(tiers.begin(), tiers.end(), [](const ResultInfo& a, const ResultInfo& b) {
        return a.maxLevelResult < b.maxLevelResult;
    }));
}

TEST_F(LevelResultSettingsTest, TiesGoToTheTierThatStandsFirstInTheList) {
    // For 0.3 both tiers up to 0.5 are the closest fit. The one at index 1 wins over its twin at
    // index 2, and the tier at index 0 loses despite its place because its maximum is higher.
    settings.resultInfos = {Tier(1.0f, R::VeryHappy), Tier(0.5f, R::Sad, 0.5f), Tier(0.5f, R::VerySad, 0.1f)};
    const ResultInfo* info = settings.GetResultInfo(0.3f);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->customerReactionType, R::Sad);
    // Comparing addresses shows that the result points into the list itself, so it doesn't outlive
    // a change to that list.
    EXPECT_EQ(info, &settings.resultInfos[1]);
}

TEST_F(LevelResultSettingsTest, ResultAboveEveryTierLogsAndTakesTheHighestTier) {
    // 0.95 exceeds the highest maximum, 0.9, which two tiers share; the fallback also settles that
    // tie by list order and takes index 0.
    settings.resultInfos = {Tier(0.9f, R::Happy), Tier(0.5f, R::Sad), Tier(0.9f, R::VeryHappy)};
    LogCapture log;
    const ResultInfo* info = settings.GetResultInfo(0.95f);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, &settings.resultInfos[0]);
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "Level result 0.95 is above every result tier; using the tier up to 0.9"));
}

// With no tier to fall back on, the lookup returns null, so callers have to be ready for that.
TEST_F(LevelResultSettingsTest, NoTiersGiveNoneWithAnError) {
    LogCapture log;
    EXPECT_EQ(settings.GetResultInfo(0.5f), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(LevelResultSettingsTest, ReactionPicksItsFirstTierInListOrder) {
    // Both Happy tiers qualify. Index 0 wins although its maximum of 0.9 is above the other's 0.6,
    // so maxLevelResult plays no part in this lookup.
    settings.resultInfos = {Tier(0.9f, R::Happy, 1.2f), Tier(0.6f, R::Happy, 0.8f), Tier(1.0f, R::VeryHappy)};
    const ResultInfo* happy = settings.GetResultInfo(R::Happy);
    ASSERT_NE(happy, nullptr);
    EXPECT_FLOAT_EQ(happy->coinsRewardMultiplier, 1.2f);
    EXPECT_EQ(settings.GetResultInfo(R::VerySad), nullptr);
}

class LevelResultRemoteTest : public LevelResultSettingsTest {
protected:
    void SetUp() override {
        LevelResultSettingsTest::SetUp();
        settings.resultInfos = authored;
        // A known fault range, set so that a test can tell whether a record without one leaves it
        // alone.
        settings.levelResultFault = MinMaxFloat(-0.1f, 0.1f);
    }
    // The remote record read from its text, as the start-up hands it over.
    SerializedLevelResultSettings Record(const char* text) {
        SerializedLevelResultSettings record;
        // The ASSERT macros can't be used in a function that returns a value, so a failed read is
        // reported here and the record is still returned.
        EXPECT_TRUE(engine::json::FromJson(text, record)) << text;
        return record;
    }
    const std::vector<ResultInfo> authored = {Tier(0.5f, R::Sad), Tier(1.0f, R::VeryHappy, 2.0f)};
};

TEST_F(LevelResultRemoteTest, ListThatReachesOneReplacesTheTiers) {
    const auto record = Record(
        R"({"resultInfos":[{"maxLevelResult":0.3,"customerReactionType":4,"coinsRewardMultiplier":0.5},)"
        R"({"maxLevelResult":1.0,"customerReactionType":2}]})");
    // The highest maximum is 1.0, so the list is accepted, and it replaces the authored tiers
    // instead of being merged with them.
    settings.ApplyRemotes(&record);
    ASSERT_EQ(settings.ResultInfos().size(), 2u);
    EXPECT_EQ(settings.ResultInfos()[0], Tier(0.3f, R::VerySad, 0.5f));
    // A missing multiplier reads as 1.
    EXPECT_EQ(settings.ResultInfos()[1], Tier(1.0f, R::Happy, 1.0f));
    EXPECT_EQ(settings.LevelResultFault(), MinMaxFloat(-0.1f, 0.1f));
}

TEST_F(LevelResultRemoteTest, RecordsThatWouldLeaveResultsWithoutATierAreRejected) {
    // A null warning means the record must pass in silence. A list that is missing or null counts
    // as not sent, while an empty list was sent and is refused with a warning. In the last case a
    // result such as 0.995 would lie above the highest tier, 0.99.
    const struct {
        const char* text;
        const char* warning;
    } cases[] = {
        {R"({})", nullptr},
        {R"({"resultInfos":null})", nullptr},
        {R"({"resultInfos":[]})", "Remote level result tiers are empty; the authored tiers stay"},
        {R"({"resultInfos":[{"maxLevelResult":0.5,"customerReactionType":3},{"maxLevelResult":0.99}]})",
         "Remote level result tiers end at 0.99, below 1; the authored tiers stay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The capture opens before the text is read, so the silent cases also require that reading
        // the record logs nothing.
        LogCapture log;
        const auto record = Record(c.text);
        settings.ApplyRemotes(&record);
        EXPECT_EQ(settings.resultInfos, authored);
        if (c.warning)
            EXPECT_TRUE(log.Has(LogLevel::Warning, c.warning));
        else
            EXPECT_EQ(log.Count(), 0);
    }
    settings.ApplyRemotes(nullptr);
    EXPECT_EQ(settings.resultInfos, authored);
}

TEST_F(LevelResultRemoteTest, SerializedTiersReadBackThroughTheSameChecks) {
    settings.Serialize();
    // The keys come out in alphabetical order, and a multiplier of 1 is written out even though
    // reading would supply it.
    EXPECT_EQ(
        settings.serializedLevelResultSettingsString,
        R"({"resultInfos":[{"coinsRewardMultiplier":1.0,"customerReactionType":3,"maxLevelResult":0.5},)"
        R"({"coinsRewardMultiplier":2.0,"customerReactionType":1,"maxLevelResult":1.0}]})");
    // Emptying the list proves that the tiers compared below came from the text.
    settings.resultInfos.clear();
    settings.Deserialize();
    EXPECT_EQ(settings.resultInfos, authored);

    LogCapture log;
    // The text stops inside the array, so it can't be parsed, and the tiers restored above must
    // survive.
    settings.serializedLevelResultSettingsString = "{\"resultInfos\":[";
    settings.Deserialize();
    EXPECT_EQ(settings.resultInfos, authored);
    EXPECT_TRUE(log.HasSubstring("LevelResultSettings: the serialized tiers do not parse"));
}

// The authored tiers give every final result in 0..1 a tier without an error.
TEST_F(LevelResultSettingsTest, AuthoredTiersCoverEveryResult) {
    LevelResultSettings* authored = LevelResultSettings::Instance();
    ASSERT_FALSE(authored->ResultInfos().empty());
    // Opened after the asset is at hand, so that only messages from the lookups are counted.
    LogCapture log;
    // Steps through 0.00, 0.01 and so on up to exactly 1. A result above the highest tier still
    // gets a tier, so the error count below is what shows real coverage.
    for (int i = 0; i <= 100; ++i) EXPECT_NE(authored->GetResultInfo(i / 100.0f), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_LE(authored->LevelResultFault().min, authored->LevelResultFault().max);
}

}  // namespace
}  // namespace kitchen
