#pragma once

#include "content/register_all.h"
#include "content/ui_templates.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "foundation/ui/gui_manager.h"
#include "tests/support/engine_fixture.h"

namespace kitchen::testing {

// The game's own interface root with the authored screens and popups, over
// the authored shop, schedules and settings.
class GameUITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        engine::Instantiate(engine::Assets::Load<engine::GameObject>(content::kGuiRootPath));
        engine::Engine::Step();
    }
    // Rewarded ads at the placement answer so.
    static void AdAnswers(const char* place, bool watched) {
        engine::sdk::Plovix::setPlacement(place, {true, watched});
    }
    // Steps until the SDK has answered that many rewarded ads.
    static bool AdsClosed(int count) {
        return engine::Engine::RunUntil(
            [count] { return engine::sdk::Plovix::recorder().CallCount("rewardedClosed") >= count; }, 300);
    }
    static void SetCoins(int coins) { StatisticsManager::Instance()->CoinsCount().SetValue(coins); }
    static int Coins() { return StatisticsManager::Instance()->CoinsCount().Value(); }
};

}  // namespace kitchen::testing
