/*
 * Checks how requests to change the time scale are accepted, blended and finished. Most tests call
 * ChangeTimeScale on an ApplicationManager with a target, a duration in seconds, a curve, a
 * priority and a forced flag, then step the engine and read Time::TimeScale(). The priority table
 * hands its requests straight to a TimeScaleController instead.
 */
#include "core/application/application_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::Time;

// The manager drives the controller once a frame; frames are 1/60 s.
class TimeScaleTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = engine::GameObject::Create("Application")->AddComponent<ApplicationManager>();
        // One frame runs before the test makes its request, so the frames counted in a test all
        // come after the manager's start.
        Engine::Step();
    }
    ApplicationManager* manager = nullptr;
};

TEST_F(TimeScaleTest, ForcedBlendIsLinearOnUnscaledTimeAndLandsExactly) {
    manager->ChangeTimeScale(0.2f, 0.5f, {}, 0, true);
    Engine::Step(15);  // 0.25 s of unscaled time, whatever the scale did meanwhile
    // 0.25 s is half of the 0.5 s duration, so the scale has gone half the way from 1 to 0.2: 1 -
    // 0.8 × 0.5 = 0.6.
    EXPECT_NEAR(Time::TimeScale(), 0.6f, 1e-4f);
    Engine::Step(15);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
    // After 30 frames the blend is over and the controller is no longer dirty; the ten frames that
    // follow must not move the scale.
    EXPECT_FALSE(manager->TimeController()->IsDirty());
    Engine::Step(10);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
}

TEST_F(TimeScaleTest, CurveMapsTheElapsedFraction) {
    // A curve that holds at 0 until the end jumps to the target only at 0.5 s.
    manager->ChangeTimeScale(0.5f, 0.5f, engine::AnimationCurve::Constant(0.0f, 0.99f, 0.0f), 0, true);
    // Half the duration has passed, but the curve still gives 0 there, so the scale stays at its
    // starting value of 1.
    Engine::Step(15);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(TimeScaleTest, ZeroDurationSetsTheTargetAtOnce) {
    manager->ChangeTimeScale(0.3f, 0.0f, {}, 0, true);
    Engine::Step();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.3f);
    EXPECT_FALSE(manager->TimeController()->IsDirty());
}

TEST_F(TimeScaleTest, PriorityDecidesUnforcedRequests) {
    struct Case {
        std::string name;
        int priority;
        bool forced;
        bool accepted;
    };
    // An unforced request needs a strictly higher priority than the current one, which starts at
    // 0: 0 is refused and 1 is accepted. A forced request skips the comparison, so even -1 gets
    // through.
    const std::vector<Case> cases = {
        {"same priority as the start request", 0, false, false},
        {"higher priority", 1, false, true},
        {"lower priority but forced", -1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller for each case, because an accepted request would change the priority
        // that the next one is measured against.
        TimeScaleController controller;
        TimeScaleDesc desc;
        desc.priority = c.priority;
        desc.isForced = c.forced;
        desc.resultTimeScale = 0.5f;
        controller.SetTimeScaleDesc(desc);
        EXPECT_EQ(controller.CurrentTimeScaleDesc().resultTimeScale == 0.5f, c.accepted);
    }
}

TEST_F(TimeScaleTest, AFinishedRequestKeepsItsPriority) {
    manager->ChangeTimeScale(0.5f, 0.0f, {}, 3, false);
    Engine::Step();
    // The priority 3 request is already done, yet 2 is still refused against it and only 4 gets
    // past.
    manager->ChangeTimeScale(0.8f, 0.0f, {}, 2, false);
    Engine::Step();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
    manager->ChangeTimeScale(0.8f, 0.0f, {}, 4, false);
    Engine::Step();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.8f);
}

TEST_F(TimeScaleTest, NegativeDurationIsAcceptedButNeverApplied) {
    manager->ChangeTimeScale(0.5f, -1.0f, {}, 0, true);
    Engine::Step(5);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(manager->TimeController()->IsDirty());
}

TEST_F(TimeScaleTest, PauseHoldsTheBlendAndResumeRestoresOne) {
    manager->ChangeTimeScale(0.2f, 0.5f, {}, 0, true);
    manager->PauseApplication();
    // 40 frames are more than the 30 that the blend needs, so it would have finished here had the
    // pause not held it.
    Engine::Step(40);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(manager->IsApplicationPaused());
    manager->ResumeApplication();
    // Resuming sets the scale at once, without a frame in between. No frame of the blend ran
    // before the pause, so the full 30 are still to come.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // The blend goes on from where it was held.
    Engine::Step(30);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f);
}

}  // namespace
}  // namespace kitchen
