// A boss day played by the autoplayer from a game stored at a boss's first
// order (the first boss's, and the third's, which only a long run reaches):
// the boss's start screen takes the order, the level is cooked on the boss
// hub behind the boss transition, paid, and the next order follows.
#include <gtest/gtest.h>

#include <string>

#include "core/level/level.h"
#include "core/recipes/recipe_day_set.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"
#include "world/customers/customer_controller.h"
#include "world/showdown/boss_customer.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/showdown/showdown_start_screen.h"

namespace kitchen {
namespace {

using engine::Engine;
using CustomUI::ScreenType;

// A boss's first order in a new game, counted from 0, and its name's key.
struct BossOrder {
    int level;
    const char* nameKey;
};
// The stored level counts from 0 and the autoplayer's lines count from 1, so 32 is reported as
// level 33.
constexpr BossOrder kBossOrders[] = {{32, "boss_name_1"}, {65, "boss_name_3"}};

// Returns null while the GUI or its screen manager does not exist yet, so the conditions built on
// it can be polled during start-up.
CustomUI::Screen* Shown() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui && gui->ScreenManager() ? gui->ScreenManager()->ActualScreen() : nullptr;
}
bool Showing(ScreenType type) { return Shown() && Shown()->currentScreenType == type; }
// The order after a boss may come on either screen, so both count as the next order.
bool OrderShown() { return Showing(ScreenType::ShowdownStart) || Showing(ScreenType::CustomerScreen); }
Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }
int LevelNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }

class BossDayTest : public testing::EngineTest, public ::testing::WithParamInterface<BossOrder> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so a member initialiser may
    // already read it.
    const int firstBossLevel = GetParam().level;
    void SetUp() override {
        EngineTest::SetUp();
        // These values must be stored after the engine is set up and before the game boots,
        // because the game takes its starting level from them.
        engine::PlayerPrefs::SetInt("current_level_number", firstBossLevel);
        engine::PlayerPrefs::SetInt("is_first_launch", 0);
        testing::BootGame();
    }
};

TEST_P(BossDayTest, TheBossOrderIsTakenCookedOnTheBossHubPaidAndTheNextOrderFollows) {
    // Opened after the boot, so the error count at the end covers the boss day itself and not the
    // start-up.
    engine::LogCapture log;
    ASSERT_TRUE(Engine::RunUntil([] { return Showing(ScreenType::ShowdownStart) && Director(); }, 3000));
    Restaurant* director = Director();
    ASSERT_NE(director->CurrentRecipeSet(), nullptr);
    EXPECT_EQ(director->CurrentRecipeSet()->HubType(), HubType::Boss);
    EXPECT_NE(dynamic_cast<BossHubScene*>(director->CurrentHubScene()), nullptr);
    CustomerController* line = director->customerController.Get();
    // The start screen can be up before the boss stands at the counter, so the customer needs a
    // wait of its own.
    ASSERT_TRUE(Engine::RunUntil([&] { return line->CurrentCustomer() != nullptr; }, 600))
        << "the boss comes once the last guest has gone";
    EXPECT_EQ(line->CurrentCustomer()->GetTransform()->GetPosition(), line->bossCustomerTransform->GetPosition());
    const auto* boss = line->CurrentCustomer()->GetGameObject()->GetComponent<BossCustomer>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->nameKey, GetParam().nameKey);

    // Read before the autoplayer exists, so the payment for the level is the only difference
    // expected at the end.
    const int coins = StatisticsManager::Instance()->CoinsCount().Value();
    engine::GameObject* go = engine::GameObject::Create("Autoplayer");
    auto* player = go->AddComponent<Autoplayer>();
    // One level is enough: the autoplayer is done after the boss level, and the next order is left
    // standing for the last checks.
    player->levels = 1;
    GUIManager* gui = GUIManager::InstanceIfExist();
    engine::GameObject* cover = gui->ScreenManager()->bossTransitionObject.Get();
    bool covered = false;
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            // Remembers whether the cover was active at any poll, since it may be gone again by
            // the time the run ends. If there is no cover object, covered stays false and the
            // check below fails.
            covered = covered || (cover && cover->ActiveInHierarchy());
            return player->IsDone();
        },
        30000));
    ASSERT_EQ(player->Lines().size(), 1u);
    const std::string& line0 = player->Lines()[0];
    EXPECT_EQ(player->Failures(), 0) << line0;
    // rfind with position 0 matches only at the start of the line, so this is a prefix test. For
    // stored level 32 the line must begin with "level 33 | ".
    EXPECT_EQ(line0.rfind("level " + std::to_string(firstBossLevel + 1) + " | ", 0), 0u) << line0;
    EXPECT_EQ(line0.find("not playable"), std::string::npos) << line0;
    EXPECT_NE(line0.find(" | showdown Player: ["), std::string::npos) << line0;
    EXPECT_TRUE(covered) << "cooking starts behind the boss transition";
    // The run ends once the next order is up, so the boss level is read
    // from the way it ended.
    const LevelOutcome* outcome = director->LastOutcome();
    ASSERT_NE(outcome, nullptr);
    EXPECT_TRUE(outcome->played);
    EXPECT_GT(outcome->coins, 0);
    // The balance must grow by exactly the coins in the outcome, so a level paid twice or not at
    // all fails here.
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), coins + outcome->coins);

    ASSERT_TRUE(Engine::RunUntil(OrderShown, 3000)) << "the next order follows the boss level";
    EXPECT_EQ(LevelNumber(), firstBossLevel + 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDayTest, ::testing::ValuesIn(kBossOrders),
                         [](const ::testing::TestParamInfo<BossOrder>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, which gives Level33 and Level66.
                             return "Level" + std::to_string(info.param.level + 1);
                         });

}  // namespace
}  // namespace kitchen
