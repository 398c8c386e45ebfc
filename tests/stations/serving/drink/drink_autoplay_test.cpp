#include <gtest/gtest.h>

#include <string>

#include "core/level/level.h"
#include "core/level/level_stage.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "stations/serving/drink/drink_level_stage.h"
#include "stations/serving/vessels/clean_level_stage.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"
#include "tests/support/vector_near.h"

namespace kitchen {
namespace {

// The popcorn combo, the third level of a new player's seventh day, starts
// with a drink from the machine and a clean stage after it.
constexpr int kPopcornLevel = 24;

using DrinkAutoplayTest = testing::EngineTest;

TEST_F(DrinkAutoplayTest, EveryTapPoursIntoTheGlassUntilItIsFullAndTheCleanStageGetsIt) {
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kPopcornLevel);
    testing::BootGame();
    size_t liquids = 0;
    bool full = false, parked = false;
    engine::Ref<DrinkMachineGlass> glass;
    const auto listener = Level::OnLevelStageFinished.Add([&](LevelStage* stage) {
        if (auto* drink = dynamic_cast<DrinkLevelStage*>(stage)) {
            glass = drink->Glass();
            liquids = glass ? glass->Fillings().size() : 0;
            LiquidController* liquid = glass ? glass->LiquidController() : nullptr;
            full = liquid && liquid->FillAmount() >= liquid->CylinderHeight() - 1e-4f;
        }
        if (auto* clean = dynamic_cast<CleanLevelStage*>(stage))
            parked = glass && clean->PrevTablewareContainerTransform() &&
                     testing::Near(glass->GetTransform()->GetPosition(),
                                   clean->PrevTablewareContainerTransform()->GetPosition(), 1e-3f);
    });
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    engine::DontDestroyOnLoad(player->GetGameObject());
    player->levels = 1;
    engine::Ref<Autoplayer> alive(player);
    for (int frame = 0; frame < 60 * 600 && alive && !alive->IsDone(); ++frame) engine::Engine::Step();
    Level::OnLevelStageFinished.Remove(listener);
    ASSERT_TRUE(alive && alive->IsDone()) << "frames " << engine::Time::FrameCount();
    ASSERT_EQ(alive->Lines().size(), 1u);
    const std::string& line = alive->Lines()[0];
    EXPECT_NE(line.find("stages Drink, Clean"), std::string::npos) << line;
    EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
    EXPECT_EQ(line.find("timed out"), std::string::npos) << line;
    EXPECT_EQ(liquids, 3u) << "every tap poured";
    EXPECT_TRUE(full);
    EXPECT_TRUE(parked) << "the glass waits at the clean stage";
}

}  // namespace
}  // namespace kitchen
