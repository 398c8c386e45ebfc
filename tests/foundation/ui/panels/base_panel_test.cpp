/*
 * Checks how a panel turns its show and hide animations into callbacks that run once. The fixture
 * builds a bare panel with two half-second child animations, and the tests either step frames
 * until a callback arrives or expect it before the call returns. Show and hide are separate
 * animations that both play forward, so a hidden panel is one whose hide animation stands at its
 * end. Starting one has to stop the other, or both would go on towards opposite results.
 */
#include "foundation/ui/panels/base_panel.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "foundation/tweens/mtween_animation.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;
using MTweens::MTweenAnimation;
using MTweens::MTweenState;

class BasePanelTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = GameObject::Create("Panel");
        panel = go->AddComponent<BasePanel>();
        // The animations sit on their own child objects and are assigned by hand, so a test can
        // clear the references to get a panel without animations.
        show = GameObject::Create("Show", go->GetTransform())->AddComponent<MTweenAnimation>();
        hide = GameObject::Create("Hide", go->GetTransform())->AddComponent<MTweenAnimation>();
        show->duration = 0.5f;
        hide->duration = 0.5f;
        panel->showAnimation = show;
        panel->hideAnimation = hide;
    }

    BasePanel* panel = nullptr;
    MTweenAnimation* show = nullptr;
    MTweenAnimation* hide = nullptr;
};

TEST_F(BasePanelTest, ShowCallsBackOnceAtTheEndAndLeavesOtherListeners) {
    int calls = 0, others = 0;
    // This listener stands for foreign code on the same event. It must survive when the panel
    // removes its own one-shot listener after the first run.
    show->onSetEndState.AddListener([&] { ++others; });
    // As used in these tests, the first argument asks for the end state at once and the second for
    // a restart from the beginning.
    panel->Show(false, true, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(Engine::RunUntil([&] { return calls > 0; }, 100));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(show->onSetEndState.ListenerCount(), 1u) << "the one-shot removed only itself";
    // A second run started on the animation itself reaches the end again. The foreign listener
    // goes to 2 while calls stays at 1, as the panel's callback was used up by the first run.
    show->PlayForwardFromStart();
    Engine::RunUntil([&] { return others == 2; }, 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(BasePanelTest, ImmediateHideCallsBackWithinTheCall) {
    int calls = 0;
    panel->Hide(true, false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hide->CurrentState(), MTweenState::EndState);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(BasePanelTest, ShowRightAfterHideStopsTheHideWhereItStands) {
    bool hidden = false;
    panel->Hide(false, true, [&] { hidden = true; });
    // Ten frames bring the hide part of the way, which gives a time above zero that can be
    // compared later.
    Engine::Step(10);
    const float stoppedAt = hide->CurrentTime();
    EXPECT_GT(stoppedAt, 0.0f);
    panel->Show(false, true, nullptr);
    EXPECT_EQ(hide->CurrentState(), MTweenState::None);
    // Both animations last 0.5 seconds. The show completes within these 60 frames, so a hide that
    // was still running would have completed too and set the flag.
    Engine::Step(60);
    EXPECT_FALSE(hidden);
    EXPECT_FLOAT_EQ(hide->CurrentTime(), stoppedAt);
    EXPECT_EQ(show->CurrentState(), MTweenState::EndState);
}

TEST_F(BasePanelTest, PlayingOnContinuesFromWhereTheAnimationStands) {
    show->PlayForwardFromStart();
    Engine::Step(15);
    int frames = 0;
    bool shown = false;
    // With false as the second argument the panel keeps the 15 frames already played, and only the
    // rest has to run before the callback.
    panel->Show(false, false, [&] { shown = true; });
    // The limit of 100 frames ends the loop if the callback does not come; the check below then
    // fails instead of the test hanging.
    while (!shown && frames < 100) {
        Engine::Step();
        ++frames;
    }
    EXPECT_LT(frames, 20) << "not restarted from the begin";
}

// With nothing to wait for, both calls have to report within the call. A caller that chains work
// on the callback would otherwise be stuck on a panel without animations.
TEST_F(BasePanelTest, PanelWithoutAnimationsCallsBackAtOnce) {
    panel->showAnimation = nullptr;
    panel->hideAnimation = nullptr;
    int calls = 0;
    panel->Show(false, true, [&] { ++calls; });
    panel->Hide(false, true, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(panel->IsShowAnimationExist());
    EXPECT_FALSE(panel->IsShown());
}

}  // namespace
}  // namespace kitchen
