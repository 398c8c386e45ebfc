/*
 * Pins down the frame on which timed things happen and the clock values handed to subsystems. The
 * first two tests count frames until a delayed Destroy takes effect, at normal speed and with time
 * frozen. The last registers a subsystem that copies what its hooks receive and compares the
 * copies with a table written out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/subsystem.h"
#include "engine/core/time.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;

class FrameTimingTest : public kitchen::testing::EngineTest {};

TEST_F(FrameTimingTest, DelayedDestroyLandsOnTheFrameItsFloatDelayNames) {
    // At 60 frames a second, 0.3 s is frame 18. Since 0.3f is really about 0.30000001, a strict
    // comparison with 18 / 60 would put the destruction on frame 19.
    struct Case {
        float delay;
        int frame;
    };
    // At 60 fps; 0.3f and 0.1f are a hair above their decimal values.
    for (const Case& c : {Case{0.5f, 30}, Case{0.3f, 18}, Case{0.1f, 6}}) {
        // Every case counts its frames from a fresh clock.
        Engine::Reset();
        auto* go = engine::GameObject::Create("doomed");
        engine::Ref<engine::GameObject> ref(go);
        engine::Destroy(go, c.delay);
        Engine::Step(c.frame - 1);
        EXPECT_TRUE(ref) << c.delay;
        Engine::Step();
        EXPECT_FALSE(ref) << c.delay;
    }
}

TEST_F(FrameTimingTest, DelayedDestroyWaitsOutATimeScaleOfZero) {
    auto* go = engine::GameObject::Create("doomed");
    engine::Ref<engine::GameObject> ref(go);
    engine::Destroy(go, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    // At scale zero these 100 frames add nothing to the delay, so the full 30 frames (30 / 60 =
    // 0.5 s) are still needed afterwards.
    Engine::Step(100);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(1.0f);
    Engine::Step(30);
    EXPECT_FALSE(ref);
}

// Writes down what each phase hook was handed.
class TimesRecorder final : public engine::Subsystem {
public:
    // Registers itself on construction, so a recorder must exist before the first Step whose hooks
    // it should see.
    TimesRecorder() { Engine::AddSubsystem(this); }

    struct Seen {
        std::string hook;
        int64_t frame;
        int64_t fixedStep;
        bool inFixedStep;
        double time;
        double fixedTime;
        double delta;
        bool sameAsNow;  // the record the public clock reads
    };
    std::vector<Seen> seen;

    void OnFrameStart(const engine::FrameTimes& t) override { Note("start", t); }
    void OnFixedStep(const engine::FrameTimes& t) override { Note("fixed", t); }
    void OnUpdate(const engine::FrameTimes& t) override { Note("update", t); }
    void OnLateUpdate(const engine::FrameTimes& t) override { Note("late", t); }
    void OnEndOfFrame(const engine::FrameTimes& t) override { Note("end", t); }

private:
    // Copies the values, because they change from phase to phase. The address is compared here,
    // during the hook, to show that the argument is the very record behind Time::Now and not an
    // equal copy.
    void Note(const char* hook, const engine::FrameTimes& t) {
        seen.push_back({hook, t.frame, t.fixedStep, t.inFixedStep, t.time, t.fixedTime, t.delta,
                        &t == &engine::Time::Now()});
    }
};

TEST_F(FrameTimingTest, EveryPhaseHookIsHandedTheFramesTimes) {
    TimesRecorder recorder;
    engine::Time::SetTimeScale(0.5f);
    Engine::SetFrameTime(0.04);  // 0.02 scaled: one fixed step a frame
    Engine::Step(2);
    struct Row {
        const char* hook;
        int64_t frame;
        int64_t fixedStep;
        bool inFixedStep;
        double time;
        double fixedTime;
    };
    // At "start" the frame's time has already advanced while the fixed clock still shows the
    // previous frame: in frame 2, time is 0.04 but fixedTime is 0.02. The "fixed" row then catches
    // up and is the one phase with inFixedStep set.
    const std::vector<Row> expected = {
        {"start", 1, 0, false, 0.02, 0.0},  {"fixed", 1, 1, true, 0.02, 0.02}, {"update", 1, 1, false, 0.02, 0.02},
        {"late", 1, 1, false, 0.02, 0.02},  {"end", 1, 1, false, 0.02, 0.02},  {"start", 2, 1, false, 0.04, 0.02},
        {"fixed", 2, 2, true, 0.04, 0.04},  {"update", 2, 2, false, 0.04, 0.04}, {"late", 2, 2, false, 0.04, 0.04},
        {"end", 2, 2, false, 0.04, 0.04},
    };
    // Stops the test on a mismatch, since the loop below indexes both lists by the expected size.
    ASSERT_EQ(recorder.seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& got = recorder.seen[i];
        const Row& want = expected[i];
        EXPECT_EQ(got.hook, want.hook) << i;
        EXPECT_EQ(got.frame, want.frame) << i;
        EXPECT_EQ(got.fixedStep, want.fixedStep) << i;
        EXPECT_EQ(got.inFixedStep, want.inFixedStep) << i;
        EXPECT_NEAR(got.time, want.time, 1e-9) << i;
        EXPECT_NEAR(got.fixedTime, want.fixedTime, 1e-9) << i;
        // The delta is the same in all phases here: a scaled frame is 0.04 * 0.5 = 0.02 s, and so
        // is the fixed step.
        EXPECT_NEAR(got.delta, 0.02, 1e-9) << i;
        EXPECT_TRUE(got.sameAsNow) << i;
    }
}

}  // namespace
