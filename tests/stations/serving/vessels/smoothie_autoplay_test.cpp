#include <gtest/gtest.h>

#include <string>

#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

// The smoothie is the eighth level of a new player's first day; its blender
// has no station, so the fridge hands over to the board and the glass ends it.
constexpr int kSmoothieLevel = 7;

using SmoothieAutoplayTest = testing::EngineTest;

TEST_F(SmoothieAutoplayTest, TheSmoothieLevelPlaysThroughEveryStageAndTheNextLevelStarts) {
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kSmoothieLevel);
    testing::BootGame();
    bool fridgeFinished = false;
    const auto listener = Level::OnLevelStageFinished.Add([&fridgeFinished](LevelStage* stage) {
        if (stage->StageType() == LevelStageType::Fridge) fridgeFinished = true;
    });
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    engine::DontDestroyOnLoad(player->GetGameObject());
    // The level after the smoothie shows the game did not stay stuck on it.
    player->levels = 2;
    engine::Ref<Autoplayer> alive(player);
    for (int frame = 0; frame < 60 * 900 && alive && !alive->IsDone(); ++frame) engine::Engine::Step();
    Level::OnLevelStageFinished.Remove(listener);
    ASSERT_TRUE(alive && alive->IsDone()) << "frames " << engine::Time::FrameCount();
    ASSERT_EQ(alive->Lines().size(), 2u);
    const std::string& smoothie = alive->Lines()[0];
    EXPECT_TRUE(fridgeFinished) << smoothie;
    EXPECT_NE(smoothie.find("recipe Smoothie"), std::string::npos) << smoothie;
    EXPECT_NE(smoothie.find("stages Fridge, CuttingBoardStage, BlenderStage, Glass, DrinkDecoration |"),
              std::string::npos)
        << smoothie;
    EXPECT_EQ(smoothie.find("gave up"), std::string::npos) << smoothie;
    EXPECT_EQ(smoothie.find("timed out"), std::string::npos) << smoothie;
    // What the next level's own stations do is theirs to test; here it only
    // has to have been played.
    EXPECT_EQ(alive->Lines()[1].rfind("level 9 |", 0), 0u) << alive->Lines()[1];
}

}  // namespace
}  // namespace kitchen
