#include <gtest/gtest.h>

#include <string>

#include "core/game_screen/announcer_controller.h"
#include "core/game_screen/game_screen.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/ui/text.h"
#include "stations/cooking/blender/blender_level_stage.h"
#include "stations/cooking/blender/ui_blender_level_stage.h"
#include "stations/serving/vessels/glass_level_stage.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

// The smoothie is the eighth level of a new player's first day: the fridge,
// the board, the blender and the glass.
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
    bool perfectShown = false;
    std::string rewardShown;
    // The message is read when the stage's overlay is up.
    const auto watch = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
        auto* ui = dynamic_cast<BlenderLevelStage*>(stage) ? engine::FindObjectOfType<UIBlenderLevelStage>()
                                                           : nullptr;
        auto* screen = ui ? dynamic_cast<GameScreen*>(ui->CachedGameScreen()) : nullptr;
        if (!screen) return;
        engine::Ref<GameScreen> shown(screen);
        engine::Rx::EveryUpdate()
            .Subscribe([&, shown](const int64_t&) {
                GameScreen* s = shown.Get();
                if (!s || perfectShown) return;
                AnnouncerController* announcer = s->perfectQteAnnouncerController.Get();
                engine::Text* label = s->perfectQteRewardLabel.Get();
                perfectShown = announcer && announcer->IsPlaying();
                if (label) rewardShown = label->GetText();
            })
            .AddTo(stage);
    });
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
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    engine::DontDestroyOnLoad(player->GetGameObject());
    player->levels = 1;
    engine::Ref<Autoplayer> alive(player);
    for (int frame = 0; frame < 60 * 600 && alive && !alive->IsDone(); ++frame) engine::Engine::Step();
    Level::OnLevelStageStarted.Remove(started);
    Level::OnLevelStageFinished.Remove(finished);
    Level::OnLevelStageStarted.Remove(watch);
    ASSERT_TRUE(alive && alive->IsDone()) << "frames " << engine::Time::FrameCount();
    const std::string& line = alive->Lines().at(0);
    EXPECT_NE(line.find("stages Fridge, CuttingBoardStage, BlenderStage, Glass |"), std::string::npos)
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
    EXPECT_TRUE(perfectShown) << "the perfect message shows";
    EXPECT_EQ(rewardShown, "+10");
}

}  // namespace
}  // namespace kitchen
