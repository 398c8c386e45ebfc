/*
 * Checks how ApplyRemoteConfig carries a PlovixGameConfig into the settings and reward singletons.
 * Scalars are written over whatever was authored, and enum names are matched against the members.
 * The serialized texts are handled one by one: an accepted text replaces its table, a refused one
 * gives a warning and leaves the table as it was. The tests fill a configuration, apply it and
 * read the result through Instance().
 */
#include "core/boot/remote_config_applier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/game_settings.h"
#include "core/settings/level_result_settings.h"
#include "economy/rewards/progression_manager.h"
#include "economy/rewards/result_offer_settings.h"
#include "economy/rewards/reward_customer_manager.h"
#include "economy/rewards/surprise_box_manager.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using RemoteConfigTest = testing::EngineTest;

TEST_F(RemoteConfigTest, ScalarsOverwriteTheAuthoredValuesEvenAtTheirDefaults) {
    GameSettings* settings = GameSettings::Instance();
    // Neither 2.5 nor 9 is a configuration default, so the 10.25 and 4 found afterwards come from
    // fields that nobody set. An untouched field is applied like any other and does not mean "keep
    // the authored value".
    settings->progressionPerLevel = 2.5f;
    settings->rateUsPopupLevel = 9;
    ApplyRemoteConfig(PlovixGameConfig{});
    EXPECT_FLOAT_EQ(settings->progressionPerLevel, 10.25f);
    EXPECT_EQ(settings->rateUsPopupLevel, 4);
}

TEST_F(RemoteConfigTest, EnumNamesMatchExactMembersOnly) {
    struct Case {
        std::string text;
        MoverType expected;
    };
    // Case and blanks count, so "new" and " New" match nothing, and a number such as "1" is not
    // taken for a member's value either.
    const std::vector<Case> cases = {
        {"New", MoverType::New},
        {"new", MoverType::Default},
        {"", MoverType::Default},
        {"1", MoverType::Default},
        {" New", MoverType::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The first case leaves New behind; without this line the cases after it would start from
        // that value instead of Default.
        GameSettings::Instance()->knifeCutMoveType = MoverType::Default;
        PlovixGameConfig config;
        config.knifeCutMoveType = c.text;
        ApplyRemoteConfig(config);
        EXPECT_EQ(GameSettings::Instance()->knifeCutMoveType, c.expected);
    }
}

TEST_F(RemoteConfigTest, EachTextIsParsedOnItsOwn) {
    LevelResultSettings* tiers = LevelResultSettings::Instance();
    PlovixGameConfig config;
    // A broken text first, a good one after it.
    config.recipeBookSettingsSerializedString = "{\"recipes\": [";
    config.serializedLevelResultSettingsString =
        R"({"resultInfos":[{"maxLevelResult":1.0,"customerReactionType":1,"coinsRewardMultiplier":2.0}]})";
    engine::LogCapture cap;
    ApplyRemoteConfig(config);
    EXPECT_GE(cap.Count(engine::LogLevel::Warning), 1);
    // The single tier comes from the good text, so the broken recipe text before it did not stop
    // the rest from being applied.
    ASSERT_EQ(tiers->ResultInfos().size(), 1u);
    EXPECT_FLOAT_EQ(tiers->ResultInfos()[0].coinsRewardMultiplier, 2.0f);

    // A malformed tier text keeps what was there.
    config.serializedLevelResultSettingsString = "{\"resultInfos\": [{";
    // The tier from the first call is still there, so a text that fails to parse does not empty
    // the table on its way.
    ApplyRemoteConfig(config);
    EXPECT_EQ(tiers->ResultInfos().size(), 1u);
}

}  // namespace
}  // namespace kitchen

namespace kitchen {
namespace {

// The reward schedules' remote forms, as the remote configuration sends them.
PlovixGameConfig RewardScheduleTexts() {
    // The values read back later differ from schedule to schedule: item 17 for the progression, 16
    // for the offers, 41 for the surprise box and seed 11 for the customer rewards. A text that
    // ended up in the wrong manager would show.
    PlovixGameConfig config;
    config.progressionSettingsInfoSerializedString =
        R"({"progressionSettings":[{"startRewardNumber":0,"progressionPerLevel":0.25}],)"
        R"("mainItemInfos":[{"shopItemKey":"17","costValueKey":"142"}],"cycleItemInfos":[]})";
    config.resultOfferSettingsSerializedString =
        R"({"usePurchaseCount":false,"leftCategoryInfo":{"shopItemKeys":["16"],"costValueKey":"171"},)"
        R"("rightCategoryInfo":{"shopItemKeys":["42"],"costValueKey":"170"}})";
    config.surpriseBoxSettingsSerializedString =
        R"({"mainRewardInfos":[{"shopItemKey":"41","costValueKey":"143"}],"cycleRewardInfos":[]})";
    config.recipeCustomerSerializedString =
        R"({"seed":11,"settings":[{"startRewardNumber":0,"epicRewardsWeights":[{"index":0,"weight":1}],)"
        R"("rewardCustomerRewards":[{"rewardType":3,"weight":1,"showItemKey":"17"},)"
        R"({"rewardType":1,"weight":1,"showItemKey":"60"}]}]})";
    return config;
}

TEST_F(RemoteConfigTest, TheRewardSchedulesTakeTheirRemoteTexts) {
    engine::LogCapture log;
    ApplyRemoteConfig(RewardScheduleTexts());
    // No warning at all means that the four texts were accepted and that the fields left at their
    // defaults raise none either.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    ProgressionManager::ItemInfo progression;
    ASSERT_TRUE(ProgressionManager::Instance()->TryGetCurrentItemInfo(progression));
    EXPECT_EQ(progression.shopItem->ContentKey(), "17");
    std::vector<ResultOfferSettings::ItemInfo> offers;
    ASSERT_TRUE(ResultOfferSettings::Instance()->TryGetCurrentItems(offers));
    // The offers start with the left category, whose only key is 16; the right one holds 42.
    EXPECT_EQ(offers[0].ShopItem->ContentKey(), "16");
    EXPECT_FALSE(ResultOfferSettings::Instance()->usePurchaseCount);
    SurpriseBoxManager::RewardInfo box;
    ASSERT_TRUE(SurpriseBoxManager::Instance()->TryGetCurrentRewardInfo(box));
    EXPECT_EQ(box.shopItem->ContentKey(), "41");
    EXPECT_EQ(RewardCustomerManager::Instance()->customerRewardSettingsInfo.seed, 11);
}

TEST_F(RemoteConfigTest, ARefusedScheduleGivesOneWarningAndKeepsTheAuthoredOne) {
    PlovixGameConfig config = RewardScheduleTexts();
    // This is well-formed JSON that differs from the accepted text only in its costValueKey. The
    // refusal thus comes from what the entry says and not from a parse error.
    config.surpriseBoxSettingsSerializedString =
        R"({"mainRewardInfos":[{"shopItemKey":"41","costValueKey":""}],"cycleRewardInfos":[]})";
    // Takes a copy, because a reference would follow the list and compare it with itself after the
    // call.
    const auto authored = SurpriseBoxManager::Instance()->mainRewardInfos;
    engine::LogCapture log;
    ApplyRemoteConfig(config);
    // Exactly one warning: the refused text is reported once, and the three other schedules are
    // still accepted.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    const auto& kept = SurpriseBoxManager::Instance()->mainRewardInfos;
    ASSERT_EQ(kept.size(), authored.size());
    // Two empty lists would pass the size check above, so this makes sure that there is an entry
    // to compare.
    EXPECT_FALSE(kept.empty());
    EXPECT_EQ(kept[0].shopItem, authored[0].shopItem);
}

}  // namespace
}  // namespace kitchen
