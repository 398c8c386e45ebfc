/*
 * Checks the component that copies the coin and gem balances from StatisticsManager to two value
 * counters. It does so when it starts, on the first engine step, and again whenever
 * UpdateCurrencyCounters is called. Balances and counters therefore have to be set before that
 * first step.
 */
#include "foundation/ui/widgets/ui_shared_objects.h"

#include <gtest/gtest.h>

#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using kitchen::StatisticsManager;
using kitchen::UISharedObjects;
using kitchen::UIValueCounter;

class UISharedObjectsTest : public kitchen::testing::EngineTest {
protected:
    UIValueCounter* MakeCounter(const char* name) {
        auto* go = GameObject::Create(name);
        auto* counter = go->AddComponent<UIValueCounter>();
        counter->valueLabel = GameObject::Create("Label", go->GetTransform())->AddComponent<engine::Text>();
        return counter;
    }
};

TEST_F(UISharedObjectsTest, StartingShowsBothBalances) {
    StatisticsManager::Instance()->CoinsCount().SetValue(120);
    StatisticsManager::Instance()->GemsCount().SetValue(7);
    UIValueCounter* coins = MakeCounter("Coins");
    UIValueCounter* gems = MakeCounter("Gems");
    auto* shared = GameObject::Create("Shared")->AddComponent<UISharedObjects>();
    shared->coinsCounter = coins;
    shared->gemsCounter = gems;
    Engine::Step();
    EXPECT_EQ(coins->ValueLabel()->GetText(), "120");
    EXPECT_EQ(gems->ValueLabel()->GetText(), "7");
}

TEST_F(UISharedObjectsTest, AnUpdateEndsARunningCountAndMissingCountersAreSkipped) {
    // Only the coins counter is assigned. The gems counter stays null through both the start and
    // the update.
    UIValueCounter* coins = MakeCounter("Coins");
    auto* shared = GameObject::Create("Shared")->AddComponent<UISharedObjects>();
    shared->coinsCounter = coins;
    Engine::Step();
    bool counted = false;
    coins->SetValue(0, 500, 1.0f, 0.0f, [&] { counted = true; });
    Engine::Step(10);
    StatisticsManager::Instance()->CoinsCount().SetValue(42);
    shared->UpdateCurrencyCounters();
    // Two seconds is longer than the 1 s count, so a count that survived the update would have
    // replaced 42 with 500 and set the flag.
    Engine::RunFor(2.0f);
    EXPECT_EQ(coins->ValueLabel()->GetText(), "42");
    EXPECT_FALSE(counted);
}

}  // namespace
