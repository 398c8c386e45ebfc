#include <gtest/gtest.h>

#include <string>

#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "stations/serving/decorations/decoration_level_stage.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"

namespace kitchen {
namespace {

using DecorationAutoplayTest = testing::EngineTest;

// Levels of a new player's first days that end at a decoration desk: level
// numbers (from 0) and what their line must show.
struct Case {
    int levelNumber;
    const char* stages;
};

TEST_F(DecorationAutoplayTest, GeneratedLevelsEndingAtTheDecorationDeskPlayThroughIt) {
    const Case cases[] = {
        {0, "Bowl, SaladDecoration |"},
        {3, "PlateStage, HotDishDecoration |"},
        {10, "PiePlate, PieDecoration |"},
        {14, "WafflePlate, WaffleDecoration |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        engine::Engine::Reset();
        StatisticsManager::Instance()->CurrentLevelNumber().SetValue(c.levelNumber);
        testing::BootGame();
        int used = 0;
        const auto listener = Level::OnLevelStageFinished.Add([&used](LevelStage* stage) {
            if (auto* decoration = dynamic_cast<DecorationLevelStage*>(stage))
                for (const BaseDecoration* d : decoration->Decorations()) used += d->IsUsed() ? 1 : 0;
        });
        auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
        engine::DontDestroyOnLoad(player->GetGameObject());
        engine::Ref<Autoplayer> alive(player);
        for (int frame = 0; frame < 60 * 600 && alive && !alive->IsDone(); ++frame) engine::Engine::Step();
        Level::OnLevelStageFinished.Remove(listener);
        ASSERT_TRUE(alive && alive->IsDone()) << "frames " << engine::Time::FrameCount();
        ASSERT_EQ(alive->Lines().size(), 1u);
        const std::string& line = alive->Lines()[0];
        EXPECT_NE(line.find(c.stages), std::string::npos) << line;
        EXPECT_EQ(line.find("Decoration (timed out)"), std::string::npos) << line;
        EXPECT_EQ(line.find("gave up"), std::string::npos) << line;
        EXPECT_GE(used, 1) << "the driver decorated the dish";
    }
}

}  // namespace
}  // namespace kitchen
