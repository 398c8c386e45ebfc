#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/recipes/recipe_manager.h"
#include "core/settings/game_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "stations/serving/popcorn/popcorn_cooking_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/first_level_with_stage.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

class PopcornAutoplayTest : public testing::EngineTest, public ::testing::WithParamInterface<CornPeelerControlType> {};

// Either peeler control: the driver strokes down the cob until the stage
// ends by itself, the kernels pop in the pan, the pan pours them into the
// box and the box is served with them.
TEST_P(PopcornAutoplayTest, APopcornLevelIsPeeledPoppedAndServedByTheAutoplayer) {
    testing::BootGame();
    GameSettings::Instance()->cornPeelerControlType = GetParam();
    const int level = testing::FirstLevelWithStage(LevelStageType::PopcornCooking);
    ASSERT_GE(level, 0) << "no level makes popcorn";
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(level);
    float progress = 0.0f;
    // The popcorn made, and how much of it the box holds as the box is served.
    int made = -1, served = -1;
    const auto listener = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
        if (stage->StageType() == LevelStageType::PopcornCooking) progress = stage->StageProgress().Value();
        if (stage->StageType() != LevelStageType::PopcornServing || !stage->TablewareContainer()) return;
        made = served = 0;
        for (const auto& go : engine::Engine::AllObjects())
            if (go && !go->IsTemplate() && go->GetName() == "Popcorn") ++made;
        for (const auto& body : stage->TablewareContainer()->CookedObjects())
            if (body && body->GetGameObject()->GetName() == "Popcorn") ++served;
    });
    int popped = 0;
    const std::function<void()> countPopped = [&popped] {
        if (!popped)
            for (const auto& go : engine::Engine::AllObjects())
                if (go && !go->IsTemplate() && go->GetName().rfind("Popcorn", 0) == 0 && go->GetName() != "PopcornBox")
                    ++popped;
    };
    const std::vector<std::string> lines = testing::AutoplayLevels(1, 900, countPopped);
    Level::OnLevelStageFinished.Remove(listener);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_NE(line.find("PopcornCooking, PopcornServing"), std::string::npos) << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    EXPECT_FLOAT_EQ(progress, 1.0f) << "the stage ended by its own progress";
    EXPECT_GT(popped, 0) << "a kernel popped in the pan";
    // The pan tips its popcorn into the box, which takes it as its contents.
    EXPECT_GT(made, 20);
    EXPECT_GE(served, made * 3 / 4) << "of " << made;
}

INSTANTIATE_TEST_SUITE_P(Controls, PopcornAutoplayTest,
                         ::testing::Values(CornPeelerControlType::Default, CornPeelerControlType::New));

}  // namespace
}  // namespace kitchen
