#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "economy/statistics/statistics_manager.h"
#include "tests/support/autoplay_run.h"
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
    // The level after the smoothie shows the game did not stay stuck on it.
    const std::vector<std::string> lines = testing::AutoplayLevels(2, 900);
    Level::OnLevelStageFinished.Remove(listener);
    ASSERT_EQ(lines.size(), 2u);
    const std::string& smoothie = lines[0];
    EXPECT_TRUE(fridgeFinished) << smoothie;
    EXPECT_NE(smoothie.find("recipe Smoothie"), std::string::npos) << smoothie;
    EXPECT_NE(smoothie.find("stages Fridge, CuttingBoardStage, BlenderStage, Glass, DrinkDecoration |"),
              std::string::npos)
        << smoothie;
    EXPECT_EQ(smoothie.find("gave up"), std::string::npos) << smoothie;
    EXPECT_EQ(smoothie.find("timed out"), std::string::npos) << smoothie;
    // What the next level's own stations do is theirs to test; here it only
    // has to have been played.
    EXPECT_EQ(lines[1].rfind("level 9 |", 0), 0u) << lines[1];
}

}  // namespace
}  // namespace kitchen
