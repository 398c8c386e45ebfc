#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <typeinfo>

#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "economy/statistics/statistics_manager.h"
#include "stations/serving/decorations/decoration_level_stages.h"
#include "stations/serving/ice_cream/ice_cream_level_stage.h"
#include "stations/serving/ice_cream/rotating_ball_level_stage.h"
#include "tests/support/autoplay_run.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

// The ice cream is the first level of a new player's sixth day.
constexpr int kIceCreamLevel = 18;

using IceCreamAutoplayTest = testing::EngineTest;

TEST_F(IceCreamAutoplayTest, ToppingsAreShakenOnTheTrayAndTheBallRolledThroughThemAndServedBackOnItsCone) {
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kIceCreamLevel);
    testing::BootGame();
    // What the stages hold as they finish.
    int picked = -1, counted = -1, shaken = 0;
    bool ballOnCone = false, servedIceCream = false;
    const auto listener = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
        if (auto* desk = dynamic_cast<RotatingBallDecorationLevelStage*>(stage))
            for (const BaseDecoration* d : desk->Decorations()) shaken += d->IsUsed() ? 1 : 0;
        if (auto* rolling = dynamic_cast<RotatingBallLevelStage*>(stage)) {
            picked = rolling->SelectedParticlesCount();
            counted = rolling->CreatedParticlesCount();
            IceCream* cream = rolling->IceCream();
            ballOnCone = cream && cream->Ball() &&
                         cream->Ball()->GetTransform()->GetParent() == cream->BallParentAfterDecoration();
        }
        if (auto* cream = dynamic_cast<IceCreamLevelStage*>(stage))
            servedIceCream = cream->TablewareContainer() && typeid(*cream->TablewareContainer()) == typeid(IceCream);
    });
    const std::vector<std::string> lines = testing::AutoplayLevels(1);
    Level::OnLevelStageFinished.Remove(listener);
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_NE(line.find("recipe Ice Cream"), std::string::npos) << line;
    // The toppings are shaken onto the tray first; the ice cream stage moves
    // on within its start.
    EXPECT_NE(line.find("stages RotatingBallDecoration"), std::string::npos) << line;
    EXPECT_GE(shaken, 1) << "the driver decorated the tray";
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    EXPECT_GE(counted, 10) << line;
    // The driver rolls past the minimum at least; the next button or the last topping ends it.
    EXPECT_GE(picked, counted * 8 / 10) << line;
    EXPECT_TRUE(ballOnCone);
    EXPECT_TRUE(servedIceCream);
}

}  // namespace
}  // namespace kitchen
