/*
 * Boots the game, lets the autoplayer play the smoothie level and checks how the blender stage
 * joins its neighbours. Handlers on the level's static stage events gather evidence while the run
 * goes on: frame-by-frame watchers follow the cut pieces from the board into the jug, and the
 * start and finish of stages give fills, colours, judgement and coins. The assertions come after
 * the run, on values copied into locals. Those handlers hold the locals by reference, so they have
 * to be removed before the test returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/level/level.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "stations/cooking/blender/blender_level_stage.h"
#include "stations/cooking/blender/ui_blender_level_stage.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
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

// The board hands its pieces over by the player scraping them off its
// front edge, which is as wide as the board; the jug's mouth is not. Every
// piece on the board when the scraping begins is in the jug's liquid before
// the blending ends.
TEST_F(BlenderAutoplayTest,
       ThePiecesFallIntoTheJugTheHoldIsReleasedInThePerfectBandAndTheGlassTakesTheLiquid) {
    // Set ahead of the boot, so the game comes up with the smoothie as the current level.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kSmoothieLevel);
    testing::BootGame();
    // Parallel lists: inTheJug[i] belongs to handedOver[i]. The references turn null when a piece
    // is destroyed, so they can outlive the pieces safely in a comparison.
    std::vector<engine::Ref<Cuttable>> handedOver;
    std::vector<bool> inTheJug;
    const auto tracked = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
        if (auto* cutting = dynamic_cast<CuttingBoardLevelStage*>(stage)) {
            engine::Ref<CuttingBoardLevelStage> board(cutting);
            // Tied to the stage by AddTo, so the polling ends with it. The captured reference is
            // tested each frame before the board is touched.
            engine::Rx::EveryUpdate()
                .Subscribe([&, board](const int64_t&) {
                    CuttingBoard* b = board ? board->CuttingBoard() : nullptr;
                    Knife* knife = b ? b->CurrentKnife() : nullptr;
                    // The pieces are recorded once, on the first frame with the knife in its Clean
                    // behaviour. If the board lists no ingredient on that frame, the list stays
                    // empty and the next frame tries again.
                    if (!handedOver.empty() || !knife ||
                        knife->CurrentKnifeBehaviorType() != Knife::KnifeBehaviorType::Clean)
                        return;
                    for (const auto& body : b->CookedObjects())
                        if (Cuttable* piece = body ? body->GetComponent<Cuttable>() : nullptr)
                            handedOver.emplace_back(piece);
                    inTheJug.assign(handedOver.size(), false);
                })
                .AddTo(stage);
        }
        if (auto* blending = dynamic_cast<BlenderLevelStage*>(stage)) {
            engine::Ref<BlenderLevelStage> jug(blending);
            engine::Rx::EveryUpdate()
                .Subscribe([&, jug](const int64_t&) {
                    LiquidController* liquid = jug ? jug->Blender()->LiquidController() : nullptr;
                    if (!liquid) return;
                    // A mark is never taken back, because a blended piece shrinks away and leaves
                    // the liquid's list. Looking only at the end would miss it. The null test on
                    // the held piece keeps two destroyed references from matching.
                    for (const auto& held : liquid->Cuttables())
                        for (size_t i = 0; i < handedOver.size(); ++i)
                            if (held && held.Get() == handedOver[i].Get()) inTheJug[i] = true;
                })
                .AddTo(stage);
        }
    });
    // Starting values that fail the checks below, should a finish handler never run.
    float jugFill = -1.0f;
    QteJudgement judgement = QteJudgement::Miss;
    engine::Color mix;
    float glassFill = -1.0f;
    engine::Color glassColor;
    int blenderCoins = -1;
    const auto started = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
        // Holds the level's coins at the stage's start until the finish handler turns it into the
        // difference: 20 before and 30 after would give 10.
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
    // Removed before the first ASSERT, which returns from the test on failure and would leave the
    // static events calling into dead locals.
    Level::OnLevelStageStarted.Remove(started);
    Level::OnLevelStageFinished.Remove(finished);
    Level::OnLevelStageStarted.Remove(tracked);
    ASSERT_TRUE(alive && alive->IsDone()) << "frames " << engine::Time::FrameCount();
    const std::string& line = alive->Lines().at(0);
    EXPECT_NE(line.find("stages Fridge, CuttingBoardStage, BlenderStage, Glass, DrinkDecoration |"), std::string::npos)
        << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    // Also keeps the loop below from passing on an empty list.
    EXPECT_GE(handedOver.size(), 6u) << "the board hands over the cut fruit";
    for (size_t i = 0; i < handedOver.size(); ++i) EXPECT_TRUE(inTheJug[i]) << "piece " << i << " of " << handedOver.size();
    EXPECT_EQ(judgement, QteJudgement::Perfect) << "fill " << jugFill << "; " << line;
    EXPECT_EQ(blenderCoins, 10) << "the perfect hold's reward";
    EXPECT_GT(glassFill, 0.0f) << "the pour filled the glass";
    EXPECT_NEAR(glassColor.r, mix.r, 1e-4f);
    EXPECT_NEAR(glassColor.g, mix.g, 1e-4f);
    EXPECT_NEAR(glassColor.b, mix.b, 1e-4f);
    // Jug and glass would agree on an untouched pale colour too, so the mix must also have left
    // the near-white range.
    EXPECT_FALSE(mix.r > 0.94f && mix.g > 0.94f && mix.b > 0.89f) << "the mix took the fruit's colour";
    EXPECT_TRUE(perfect.shown) << "the perfect message shows";
    EXPECT_EQ(perfect.reward, "+10");
}

}  // namespace
}  // namespace kitchen
