/*
 * Lets the autoplayer run one whole kebab level in the booted game and checks the line it reports.
 * The level number is set before the run, so the autoplayer starts on a level with a skewer stage.
 * Meanwhile a listener on finished stages gathers what the line does not tell: whether the skewer
 * stage finished, and how many texels the thrower painted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/recipes/recipe_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/paint/particle_painter.h"
#include "stations/serving/skewer/skewer_roasting_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/first_level_with_stage.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

using KebabAutoplayTest = testing::EngineTest;

TEST_F(KebabAutoplayTest, AKebabLevelIsThreadedCoatedAndServedByTheAutoplayer) {
    testing::BootGame();
    const int level = testing::FirstLevelWithStage(LevelStageType::Skewer);
    ASSERT_GE(level, 0) << "no level makes a kebab";
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(level);
    int coatedTexels = 0;
    bool installed = false;
    // The listener holds references to this test's locals, so it must be removed before they go
    // out of scope.
    const auto listener = Level::OnLevelStageFinished.Add([&coatedTexels, &installed](LevelStage* stage) {
        installed = installed || stage->StageType() == LevelStageType::Skewer;
        // Stages of other types give null here and add nothing. The null checks that follow also
        // pass over a stage without a thrower, particle system or painter.
        auto* coating = dynamic_cast<SkewerThrowerLevelStage*>(stage);
        SkewerParticlesThrower* thrower = coating ? coating->Thrower() : nullptr;
        engine::ParticleSystem* coat = thrower ? thrower->particleSystem.Get() : nullptr;
        if (auto* painter = coat ? coat->GetComponent<engine::ParticlePainter>() : nullptr)
            coatedTexels += static_cast<int>(painter->PaintedTexels());
    });
    const std::vector<std::string> lines = testing::AutoplayLevels(1, 900);
    Level::OnLevelStageFinished.Remove(listener);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    // The install stage asks for the next one in the frame it starts: the
    // runner never sees it playing.
    EXPECT_NE(line.find("stages Fridge, SkewerBreading, SkewerRoasting, SkewerPlate, KebabDecoration"), std::string::npos)
        << line;
    EXPECT_TRUE(installed);
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    EXPECT_GT(coatedTexels, 0) << "the thrower painted real texels";
}

}  // namespace
}  // namespace kitchen
