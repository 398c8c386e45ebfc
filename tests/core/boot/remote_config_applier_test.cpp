#include "core/boot/remote_config_applier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/game_settings.h"
#include "core/settings/level_result_settings.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using RemoteConfigTest = testing::EngineTest;

TEST_F(RemoteConfigTest, ScalarsOverwriteTheAuthoredValuesEvenAtTheirDefaults) {
    GameSettings* settings = GameSettings::Instance();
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
    const std::vector<Case> cases = {
        {"New", MoverType::New},
        {"new", MoverType::Default},
        {"", MoverType::Default},
        {"1", MoverType::Default},
        {" New", MoverType::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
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
    ASSERT_EQ(tiers->ResultInfos().size(), 1u);
    EXPECT_FLOAT_EQ(tiers->ResultInfos()[0].coinsRewardMultiplier, 2.0f);

    // A malformed tier text keeps what was there.
    config.serializedLevelResultSettingsString = "{\"resultInfos\": [{";
    ApplyRemoteConfig(config);
    EXPECT_EQ(tiers->ResultInfos().size(), 1u);
}

}  // namespace
}  // namespace kitchen
