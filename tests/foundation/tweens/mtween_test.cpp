/*
 * Checks the easing functions, the clock and state handling of the tween base class, and the
 * composite that plays several tweens with delays. A recording tween stores the factors it is
 * given and a counter listens to the begin and end events, so the tests see both what was applied
 * and what was raised. Time moves either in engine frames of 0.25 s after PlayForward or
 * PlayBackward, or in one jump through SetTime. Most runs call SetBeginState first, so that the
 * clock starts from 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "foundation/tweens/easing.h"
#include "foundation/tweens/mtween.h"
#include "foundation/tweens/mtween_animation.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace kitchen::MTweens;

// Records every factor applied.
class RecordingTween : public MTween {
public:
    // Holds the factors after easing, oldest first. Tests clear it to drop what the set-up calls
    // applied.
    std::vector<float> factors;

protected:
    void UpdateInternal(float factor) override { factors.push_back(factor); }
};

struct Counter {
    int count = 0;
    void Hook(engine::Event<>& e) {
        // The listener keeps a pointer to this counter, so the counter must stay in place,
        // uncopied and unmoved, for as long as the event can be raised.
        e.AddListener([this] { ++count; });
    }
};

class MTweenTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Exact binary frame time keeps the clocks free of rounding.
        engine::Engine::SetFrameTime(0.25);
    }
    // Each tween gets its own game object, so a test can switch off or destroy one without
    // touching the others.
    RecordingTween* MakeTween(float duration, LoopType loop = LoopType::None) {
        auto* go = engine::GameObject::Create("tween");
        auto* t = go->AddComponent<RecordingTween>();
        t->duration = duration;
        t->loopType = loop;
        return t;
    }
};

// Needs no engine, since easing is pure arithmetic. The actual values are computed while the table
// is built, and step serves only the failure message.
TEST(EasingTest, TableValues) {
    struct Case {
        double step;
        float expected;
        float actual;
    };
    // The middle argument of Ease blends from linear towards ease-in when positive and towards
    // ease-out when negative. At step 0.5 the quadratic ease-in is 0.25, and half the way there
    // from 0.5 is 0.375; the ease-out is 0.75, which gives 0.625. With two types, EaseInOut uses
    // the first for the lower half and the second for the upper.
    const Case cases[] = {
        {0.49, 0.0f, Easing::EaseIn(0.49, EasingType::Step)},
        {0.5, 1.0f, Easing::EaseIn(0.5, EasingType::Step)},
        {0.5, 0.375f, Easing::Ease(0.5, 0.5f, EasingType::Quadratic)},
        {0.5, 0.5f, Easing::Ease(0.5, 0.0f, EasingType::Cubic)},
        {0.5, 0.625f, Easing::Ease(0.5, -0.5f, EasingType::Quadratic)},
        {0.25, 0.0625f, Easing::EaseIn(0.25, EasingType::Quadratic)},
        {0.25, 0.578125f, Easing::EaseOut(0.25, EasingType::Cubic)},
        {0.25, 0.125f, Easing::EaseInOut(0.25, EasingType::Quadratic)},
        {0.75, 0.875f, Easing::EaseInOut(0.75, EasingType::Quadratic)},
        {1.0, 1.0f, Easing::EaseOut(1.0, EasingType::Sine)},
        {0.0, 0.0f, Easing::EaseIn(0.0, EasingType::Sine)},
        {0.5, 0.5f, Easing::EaseInOut(0.5, EasingType::Sine)},
        {0.3, 0.3f, Easing::EaseInOut(0.3, EasingType::Linear)},
        {0.25, 0.125f, Easing::EaseInOut(0.25, EasingType::Quadratic, EasingType::Linear)},
        {0.75, 0.75f, Easing::EaseInOut(0.75, EasingType::Quadratic, EasingType::Linear)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-6f) << "step " << c.step;
    // An unsupported type has to throw, so that it cannot pass as some other easing.
    EXPECT_THROW(Easing::EaseIn(0.5, static_cast<EasingType>(9)), std::logic_error);
}

// The state guards the jump: once the tween is at its end, a repeated call neither applies the
// factor nor raises the event.
TEST_F(MTweenTest, SetEndStateTwiceRaisesAndAppliesOnce) {
    auto* t = MakeTween(1.0f);
    Counter ends;
    ends.Hook(t->onSetEndState);
    t->SetEndState();
    t->SetEndState();
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(t->factors, (std::vector<float>{1.0f}));
    EXPECT_EQ(t->CurrentState(), MTweenState::EndState);
}

TEST_F(MTweenTest, PlayForwardStepsAtOnceThenEveryFrameUntilEnd) {
    auto* t = MakeTween(1.0f);
    t->SetBeginState();
    t->factors.clear();
    Counter ends;
    ends.Hook(t->onSetEndState);
    t->PlayForward();  // with no frame yet the first step is 0 s long
    // Three frames bring the clock to 0.75, still short of the end. The fourth reaches 1.0 and
    // ends the run, and the later frames must not raise the event again.
    engine::Engine::Step(3);
    EXPECT_EQ(ends.count, 0);
    engine::Engine::Step(1);
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(t->CurrentState(), MTweenState::EndState);
    EXPECT_FLOAT_EQ(t->factors.back(), 1.0f);
    engine::Engine::Step(3);
    EXPECT_EQ(ends.count, 1);
}

// Passes count from 1, and a clock exactly on a boundary already belongs to the next pass: 1.0 is
// in pass 2 and 2.0 in pass 3.
TEST_F(MTweenTest, LoopAdvancesOncePerPassAndNeverEnds) {
    auto* t = MakeTween(1.0f, LoopType::Loop);
    Counter ends;
    ends.Hook(t->onSetEndState);
    t->SetBeginState();
    t->PlayForward();
    engine::Engine::Step(4);  // clock 1.0
    EXPECT_EQ(t->CurrentLoop(), 2);
    engine::Engine::Step(4);  // clock 2.0
    EXPECT_EQ(t->CurrentLoop(), 3);
    EXPECT_EQ(ends.count, 0);
    EXPECT_EQ(t->CurrentState(), MTweenState::PlayedForward);
}

TEST_F(MTweenTest, PingPongMirrorsThePass) {
    auto* t = MakeTween(1.0f, LoopType::PingPong);
    t->SetBeginState();
    // The way back mirrors the clock: 1.5 on a duration of 1 becomes 2 - 1.5 = 0.5. The loop count
    // is still 1, so turning round does not start a new pass.
    t->SetTime(1.5f);
    EXPECT_FLOAT_EQ(t->factors.back(), 0.5f);
    EXPECT_FLOAT_EQ(t->CurrentTime(), 0.5f);
    EXPECT_EQ(t->CurrentLoop(), 1);
}

TEST_F(MTweenTest, InactiveObjectHoldsItsTime) {
    auto* t = MakeTween(2.0f);
    t->SetBeginState();
    t->PlayForward();
    engine::Engine::Step(2);  // clock 0.5
    // Time spent inactive is not made up later. The four frames leave the clock at 0.5, and the
    // first frame after reactivation adds 0.25 and not the missed second.
    t->GetGameObject()->SetActive(false);
    engine::Engine::Step(4);
    EXPECT_FLOAT_EQ(t->GlobalTime(), 0.5f);
    t->GetGameObject()->SetActive(true);
    engine::Engine::Step(1);
    EXPECT_FLOAT_EQ(t->GlobalTime(), 0.75f);
}

TEST_F(MTweenTest, EventsFireByDirectionAndLog) {
    auto* t = MakeTween(1.0f);
    TweenEvent both;
    both.eventName = "both";
    both.time = 0.5f;
    TweenEvent forwardOnly;
    forwardOnly.eventName = "fwd";
    forwardOnly.time = 0.5f;
    forwardOnly.executeFlag = static_cast<int>(ExecuteFlag::Forward);
    t->tweenEvents = {both, forwardOnly};
    std::vector<std::string> fired;
    // Assigning the list copied the events, so the listeners go on the stored elements and not on
    // the local variables.
    for (auto& e : t->tweenEvents) e.OnExecute.Add([&](const std::string& n) { fired.push_back(n); });

    engine::LogCapture log;
    t->SetBeginState();
    t->SetTime(0.75f);
    EXPECT_EQ(fired, (std::vector<std::string>{"both", "fwd"}));
    EXPECT_TRUE(log.Has("Execute Event 1   both"));
    fired.clear();
    // Moving from 0.75 back to 0.25 crosses 0.5 again, this time backwards, so the event limited
    // to the forward direction stays silent.
    t->SetTime(0.25f);
    EXPECT_EQ(fired, (std::vector<std::string>{"both"}));
    fired.clear();
    t->SetEndState();  // jumps never fire events
    t->SetBeginState();
    EXPECT_TRUE(fired.empty());
}

TEST_F(MTweenTest, ZeroDurationJumpsToItsEnds) {
    auto* t = MakeTween(0.0f);
    Counter ends, begins;
    ends.Hook(t->onSetEndState);
    begins.Hook(t->onSetBeginState);
    t->SetBeginState();
    EXPECT_FLOAT_EQ(t->factors.back(), 0.0f);
    t->PlayForward();
    engine::Engine::Step(1);
    EXPECT_EQ(ends.count, 1);
    EXPECT_FLOAT_EQ(t->factors.back(), 1.0f);
    // Dividing a clock of 0 by a duration of 0 would give NaN, so zero duration needs its own path
    // to the factors 0 and 1.
    for (float f : t->factors) EXPECT_FALSE(std::isnan(f));
}

class MTweenAnimationTest : public MTweenTest {
protected:
    // Builds a composite from pairs of delay and child. The duration is worked out last, because
    // it depends on the finished list and on the children's own durations: delays 0 and 0.5 with
    // children of one second give 1.5.
    MTweenAnimation* MakeComposite(std::vector<std::pair<float, RecordingTween*>> children) {
        auto* go = engine::GameObject::Create("composite");
        auto* a = go->AddComponent<MTweenAnimation>();
        for (auto& [delay, tween] : children) a->tweensInfos.push_back({delay, engine::Ref<MTween>(tween), 0, 0});
        a->tweensInfos.push_back({0.0f, nullptr, 0, 0});  // an empty slot is skipped
        a->RecalculateDuration();
        return a;
    }
};

TEST_F(MTweenAnimationTest, ForwardRunShiftsChildrenByDelayAndEndsAtDuration) {
    auto* first = MakeTween(1.0f);
    auto* second = MakeTween(1.0f);
    auto* a = MakeComposite({{0.0f, first}, {0.5f, second}});
    EXPECT_FLOAT_EQ(a->Duration(), 1.5f);
    Counter ends;
    ends.Hook(a->onSetEndState);
    a->SetBeginState();
    // Drops anything applied while the composite was set to its beginning, so that the list shows
    // only what the run itself does.
    second->factors.clear();
    a->PlayForward();
    engine::Engine::Step(2);  // clock 0.5: the second child has not moved
    EXPECT_TRUE(second->factors.empty());
    // The child's time is the composite's clock less its delay, 0.75 - 0.5 = 0.25. That is the
    // first factor it receives; no 0 is applied at the moment its share begins.
    engine::Engine::Step(1);  // 0.75
    ASSERT_EQ(second->factors.size(), 1u);
    EXPECT_FLOAT_EQ(second->factors[0], 0.25f);
    engine::Engine::Step(2);  // 1.25
    EXPECT_EQ(ends.count, 0);
    EXPECT_EQ(first->CurrentState(), MTweenState::EndState);
    engine::Engine::Step(1);  // 1.5
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(a->CurrentState(), MTweenState::EndState);
    EXPECT_EQ(second->CurrentState(), MTweenState::EndState);
}

// Going backwards, the child with the later delay gets back to its beginning first. At clock 0 the
// first child must raise its event before the composite does, so listeners of the composite find
// the children already reset.
TEST_F(MTweenAnimationTest, BackwardRunRaisesChildBeginsThenItsOwn) {
    auto* first = MakeTween(1.0f);
    auto* second = MakeTween(1.0f);
    auto* a = MakeComposite({{0.0f, first}, {0.5f, second}});
    std::vector<std::string> order;
    first->onSetBeginState.AddListener([&] { order.push_back("first"); });
    second->onSetBeginState.AddListener([&] { order.push_back("second"); });
    a->onSetBeginState.AddListener([&] { order.push_back("composite"); });
    a->SetEndState();
    order.clear();
    a->PlayBackward();
    engine::Engine::Step(4);  // clock 0.5: the second child's share reached 0
    EXPECT_EQ(order, (std::vector<std::string>{"second"}));
    engine::Engine::Step(2);  // clock 0
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first", "composite"}));
}

// SetTime takes its direction from the old clock. From 0.1 to 0 is a move backwards, which raises
// the begin event; from 0 to 0 there would be no move.
TEST_F(MTweenAnimationTest, NewClockStartsAtATenthSoZeroIsABackwardMove) {
    auto* a = MakeComposite({{0.0f, MakeTween(1.0f)}});
    EXPECT_FLOAT_EQ(a->GlobalTime(), 0.1f);
    Counter begins;
    begins.Hook(a->onSetBeginState);
    a->SetTime(0.0f);
    EXPECT_EQ(begins.count, 1);
    EXPECT_EQ(a->CurrentState(), MTweenState::BeginState);
}

// Unlike a repeated SetEndState on a single tween, playing a finished composite forward raises the
// end event once more, but on the next frame and not inside the call.
TEST_F(MTweenAnimationTest, PlayingForwardAtTheEndRaisesTheEndAgain) {
    auto* a = MakeComposite({{0.0f, MakeTween(1.0f)}});
    Counter ends;
    ends.Hook(a->onSetEndState);
    a->SetEndState();
    a->PlayForward();
    EXPECT_EQ(ends.count, 1);  // no step within the call
    engine::Engine::Step(1);
    EXPECT_EQ(ends.count, 2);
}

TEST_F(MTweenAnimationTest, TimeScaleAndInfinityTime) {
    auto* child = MakeTween(1.0f);
    auto* a = MakeComposite({{0.0f, child}});
    a->useInfinityTime = true;
    a->SetTimeScale(2.0f);
    Counter ends;
    ends.Hook(a->onSetEndState);
    a->SetBeginState();
    a->PlayForward();
    // Each frame counts double, 0.25 * 2 = 0.5, so four frames reach 2.0. That is past the
    // duration of 1, yet with useInfinityTime the clock runs on and no end is raised.
    engine::Engine::Step(4);  // clock 2.0
    EXPECT_FLOAT_EQ(a->GlobalTime(), 2.0f);
    EXPECT_EQ(ends.count, 0);
    EXPECT_EQ(a->CurrentState(), MTweenState::PlayedForward);
}

// A composite without children still has to finish, so that code waiting for its end event is not
// left hanging.
TEST_F(MTweenAnimationTest, ZeroDurationCompositeEndsOnTheNextFrame) {
    auto* go = engine::GameObject::Create("empty");
    auto* a = go->AddComponent<MTweenAnimation>();
    Counter ends;
    ends.Hook(a->onSetEndState);
    a->SetBeginState();
    a->PlayForward();
    engine::Engine::Step(1);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(MTweenAnimationTest, DestroyRemovesCodeListenersAndStopsTicking) {
    auto* child = MakeTween(1.0f);
    auto* a = MakeComposite({{0.0f, child}});
    a->SetBeginState();
    a->PlayForward();
    engine::Destroy(a->GetGameObject());
    engine::Engine::Step(1);
    // The clock is read one frame after the destruction, so a last tick within that frame does not
    // count. The child sits on its own object and can still be read once the composite is gone.
    const float clock = child->GlobalTime();
    engine::Engine::Step(3);
    EXPECT_FLOAT_EQ(child->GlobalTime(), clock);
}

}  // namespace
