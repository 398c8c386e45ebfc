#include <gtest/gtest.h>

#include <string>

#include "core/level/level.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/time.h"
#include "stations/cooking/blender/blender_level_stage.h"
#include "stations/cooking/blender/ui_blender_level_stage.h"
#include "stations/serving/vessels/glass_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

// The smoothie is the eighth level of a new player's first day: the fridge,
// the board, the blender, the glass and its umbrella.
constexpr int kSmoothieLevel = 7;

using BlenderAutoplayTest = testing::EngineTest;

TEST_F(BlenderAutoplayTest, TheHoldIsReleasedInThePerfectBandAndTheGlassTakesTheJugsLiquid) {
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kSmoothieLevel);
    testing::BootGame();
    float jugFill = -1.0f;
    QteJudgement judgement = QteJudgement::Miss;
    engine::Color mix;
    float glassFill = -1.0f;
    engine::Color glassColor;
    int blenderCoins = -1;
    const auto started = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
        if (stage->StageType() == LevelStageType::BlenderStage)
            blenderCoins = stage->CachedLevel()->CoinsReward();
    });
    const testing::PerfectMessageWatch<BlenderLevelStage, UIBlenderLevelStage> perfect;
    const auto finished = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
        if (auto* blending = dynamic_cast<BlenderLevelStage*>(stage)) {
            jugFill = blending->Blender()->LiquidController()->FillAmount();
            judgement = JudgeBlend(*blending->Blender());
            mix = blending->Blender()->LiquidController()->LiquidColor();
            blenderCoins = stage->CachedLevel()->CoinsReward() - blenderCoins;
        }
        if (auto* glass = dynamic_cast<GlassLevelStage*>(stage)) {
            glassFill = glass->Glass()->LiquidController()->FillAmount();
            glassColor = glass->Glass()->LiquidController()->Color();
        }
    });
    // A run whose order screen takes no detour before this level: a visit
    // draws from the game's generator, and the level then plays otherwise.
    const engine::Ref<Autoplayer> alive = testing::PlayLevels(1, 60 * 600, {}, 1);
    Level::OnLevelStageStarted.Remove(started);
    Level::OnLevelStageFinished.Remove(finished);
    ASSERT_TRUE(alive && alive->IsDone()) << "frames " << engine::Time::FrameCount();
    const std::string& line = alive->Lines().at(0);
    EXPECT_NE(line.find("stages Fridge, CuttingBoardStage, BlenderStage, Glass, DrinkDecoration |"), std::string::npos)
        << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    EXPECT_EQ(judgement, QteJudgement::Perfect) << "fill " << jugFill << "; " << line;
    EXPECT_EQ(blenderCoins, 10) << "the perfect hold's reward";
    EXPECT_GT(glassFill, 0.0f) << "the pour filled the glass";
    EXPECT_NEAR(glassColor.r, mix.r, 1e-4f);
    EXPECT_NEAR(glassColor.g, mix.g, 1e-4f);
    EXPECT_NEAR(glassColor.b, mix.b, 1e-4f);
    EXPECT_FALSE(mix.r > 0.94f && mix.g > 0.94f && mix.b > 0.89f) << "the mix took the fruit's colour";
    EXPECT_TRUE(perfect.shown) << "the perfect message shows";
    EXPECT_EQ(perfect.reward, "+10");
}

}  // namespace
}  // namespace kitchen
