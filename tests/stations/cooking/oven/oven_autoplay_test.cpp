/*
 * Boots the whole game at the pie level and lets the autoplayer play it, then looks at how the
 * oven stage went. Listeners on the level's stage events record the coins before and after the
 * oven and how its stop was judged, while a watch notes the perfect message. The autoplayer's own
 * report line is then searched for the recipe, the stage order and signs of trouble.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/level/level.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/time.h"
#include "stations/cooking/oven/baker_level_stage.h"
#include "stations/cooking/oven/ui_baker_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

// The pie is the eleventh level of a new player's first day.
constexpr int kPieLevel = 10;

using OvenAutoplayTest = testing::EngineTest;

TEST_F(OvenAutoplayTest, TheDialIsStoppedInTheGreenAndThePieLevelPlaysThrough) {
    // The level number counts from zero and is set before the boot, so the game comes up on that
    // level.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kPieLevel);
    testing::BootGame();
    // The starting values cannot pass the checks below, so an oven stage that never runs fails the
    // test.
    int coinsBefore = -1;
    int ovenCoins = -1;
    QteJudgement judgement = QteJudgement::Miss;
    const auto started = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
        if (stage->StageType() == LevelStageType::Baker) coinsBefore = stage->CachedLevel()->CoinsReward();
    });
    const testing::PerfectMessageWatch<BakerLevelStage, UIBakerLevelStage> perfect;
    const auto finished = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
        // The event fires for stages of other kinds too; the cast picks out the oven.
        auto* baking = dynamic_cast<BakerLevelStage*>(stage);
        if (!baking) return;
        ovenCoins = stage->CachedLevel()->CoinsReward() - coinsBefore;
        judgement = JudgeBake(*baking->Strategy()->GetReleaseInTimeEvent());
    });
    const engine::Ref<Autoplayer> alive = testing::PlayLevels(1);
    // The listeners capture locals of this test by reference, so they are removed before the first
    // ASSERT, which could return early and leave them attached.
    Level::OnLevelStageStarted.Remove(started);
    Level::OnLevelStageFinished.Remove(finished);
    ASSERT_TRUE(alive && alive->IsDone()) << "frames " << engine::Time::FrameCount();
    const std::string& line = alive->Lines().at(0);
    EXPECT_NE(line.find("recipe Pie"), std::string::npos) << line;
    EXPECT_NE(line.find("Baker, PiePlate, PieDecoration |"), std::string::npos) << line;
    EXPECT_NE(line.find("Baker ok"), std::string::npos) << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    EXPECT_EQ(judgement, QteJudgement::Perfect) << line;
    EXPECT_EQ(ovenCoins, 10) << "the perfect stop's reward";
    EXPECT_TRUE(perfect.shown) << "the perfect message shows";
    EXPECT_EQ(perfect.reward, "+10");
}

}  // namespace
}  // namespace kitchen
