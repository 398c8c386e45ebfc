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
#include "stations/cooking/oven/baker_level_stage.h"
#include "stations/cooking/oven/ui_baker_level_stage.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

// The pie is the eleventh level of a new player's first day.
constexpr int kPieLevel = 10;

using OvenAutoplayTest = testing::EngineTest;

TEST_F(OvenAutoplayTest, TheDialIsStoppedInTheGreenAndThePieLevelPlaysThrough) {
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kPieLevel);
    testing::BootGame();
    int coinsBefore = -1;
    int ovenCoins = -1;
    QteJudgement judgement = QteJudgement::Miss;
    const auto started = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
        if (stage->StageType() == LevelStageType::Baker) coinsBefore = stage->CachedLevel()->CoinsReward();
    });
    bool perfectShown = false;
    std::string rewardShown;
    // The message is read when the stage's overlay is up.
    const auto watch = Level::OnLevelStageStarted.Add([&](LevelStage* stage) {
        auto* ui =
            dynamic_cast<BakerLevelStage*>(stage) ? engine::FindObjectOfType<UIBakerLevelStage>() : nullptr;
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
        auto* baking = dynamic_cast<BakerLevelStage*>(stage);
        if (!baking) return;
        ovenCoins = stage->CachedLevel()->CoinsReward() - coinsBefore;
        judgement = JudgeBake(*baking->Strategy()->GetReleaseInTimeEvent());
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
    EXPECT_NE(line.find("recipe Pie"), std::string::npos) << line;
    EXPECT_NE(line.find("Baker, PiePlate, PieDecoration |"), std::string::npos) << line;
    EXPECT_NE(line.find("Baker ok"), std::string::npos) << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    EXPECT_EQ(judgement, QteJudgement::Perfect) << line;
    EXPECT_EQ(ovenCoins, 10) << "the perfect stop's reward";
    EXPECT_TRUE(perfectShown) << "the perfect message shows";
    EXPECT_EQ(rewardShown, "+10");
}

}  // namespace
}  // namespace kitchen
