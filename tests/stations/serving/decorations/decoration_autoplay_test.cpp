/*
 * Boots the whole game afresh for each decoration desk, lets the autoplay driver play the first
 * level that has that desk, and checks both the line it returns and the state the desk was left
 * in. The line shows that the stage was reached and neither timed out nor was given up on, while a
 * listener on the stage-finished event counts the used decorations and notes a clash. The listener
 * has to be in place before the run and gone before its captured locals are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/level.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "stations/serving/decorations/decoration_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/first_level_with_stage.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

using DecorationAutoplayTest = testing::EngineTest;

// The first level of a new player's days that ends at each decoration
// desk, and what its line must show.
struct Case {
    LevelStageType desk;
    const char* stages;
};

TEST_F(DecorationAutoplayTest, GeneratedLevelsEndingAtTheDecorationDeskPlayThroughIt) {
    const Case cases[] = {
        {LevelStageType::SaladDecoration, "Bowl, SaladDecoration |"},
        {LevelStageType::HotDishDecoration, "PlateStage, HotDishDecoration |"},
        {LevelStageType::PieDecoration, "PiePlate, PieDecoration |"},
        {LevelStageType::WaffleDecoration, "WafflePlate, WaffleDecoration |"},
        {LevelStageType::KebabDecoration, "SkewerPlate, KebabDecoration |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        engine::Engine::Reset();
        testing::BootGame();
        const int level = testing::FirstLevelWithStage(c.desk);
        ASSERT_GE(level, 0);
        // AutoplayLevels is given only a count, so the level to play is chosen through the
        // statistics.
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(level);
        int used = 0;
        bool clashed = false;
        const auto listener = Level::OnLevelStageFinished.Add([&used, &clashed](LevelStage* stage) {
            // Stages of other kinds are reported too, such as Bowl before SaladDecoration, and the
            // cast skips them.
            auto* decoration = dynamic_cast<DecorationLevelStage*>(stage);
            if (!decoration) return;
            for (const BaseDecoration* d : decoration->Decorations()) used += d->IsUsed() ? 1 : 0;
            for (LevelStageNegativeRatingType type : decoration->DecorationRating()->NegativeRatingTypes())
                clashed = clashed || type == LevelStageNegativeRatingType::IncompatibleFoodDecoration;
        });
        const std::vector<std::string> lines = testing::AutoplayLevels(1);
        // Removed ahead of the ASSERT below, which returns from the test on failure; the event
        // would otherwise keep references to dead locals.
        Level::OnLevelStageFinished.Remove(listener);
        ASSERT_EQ(lines.size(), 1u);
        const std::string& line = lines[0];
        EXPECT_NE(line.find(c.stages), std::string::npos) << line;
        EXPECT_EQ(line.find("Decoration (timed out)"), std::string::npos) << line;
        EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
        EXPECT_GE(used, 1) << "the driver decorated the dish";
        EXPECT_FALSE(clashed) << "the driver left the clashing decoration on the plate";
    }
}

}  // namespace
}  // namespace kitchen
