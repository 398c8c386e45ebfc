/*
 * Checks how a shop item preview drives its tween animations: waking resets them, playing one
 * reports its end through a callback, and an animation that was not assigned reports at once. Time
 * moves only when a test runs the engine.
 */
#include "economy/items/shop_item_preview.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using MTweens::MTweenAnimation;
using MTweens::MTweenState;

class ShopItemPreviewTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("Preview");
        // Kept inactive until the durations and references are set, so the preview wakes with both
        // animations already assigned.
        go->SetActive(false);
        unlock = go->AddComponent<MTweenAnimation>();
        idle = go->AddComponent<MTweenAnimation>();
        for (auto* a : {unlock, idle}) a->duration = 0.5f;
        preview = go->AddComponent<ShopItemPreview>();
        preview->unlockAnimation = unlock;
        preview->idleAnimationAnimation = idle;
        go->SetActive(true);
    }
    MTweenAnimation* unlock = nullptr;
    MTweenAnimation* idle = nullptr;
    ShopItemPreview* preview = nullptr;
};

TEST_F(ShopItemPreviewTest, WakingPutsTheAnimationsAtTheirBeginState) {
    EXPECT_EQ(unlock->CurrentState(), MTweenState::BeginState);
    EXPECT_EQ(idle->CurrentState(), MTweenState::BeginState);
}

TEST_F(ShopItemPreviewTest, PlayCallsBackOnceAtTheEndAndDropsEndListeners) {
    int finished = 0;
    int otherListener = 0;
    unlock->onSetEndState.AddListener([&] { ++otherListener; });
    preview->PlayUnlockAnimation([&] { ++finished; });
    EXPECT_EQ(finished, 0);
    // 0.6 seconds outlasts the 0.5 second duration, so the end state is reached within this run.
    engine::Engine::RunFor(0.6);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(unlock->onSetEndState.ListenerCount(), 0u);

    preview->PlayUnlockAnimation();
    engine::Engine::RunFor(0.6);
    // The second play passes no callback, so a count still at 1 shows that the first callback did
    // not stay registered.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(unlock->CurrentState(), MTweenState::EndState);
}

TEST_F(ShopItemPreviewTest, MissingAnimationCallsBackAtOnce) {
    bool finished = false;
    // SetUp assigns only the unlock and idle animations; the callback therefore runs before this
    // call returns, without an engine step.
    preview->PlayDefaultAnimation([&] { finished = true; });
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace kitchen
