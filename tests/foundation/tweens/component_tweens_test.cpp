/*
 * Checks the timing, states and events of single tweens and of composites that run several tweens
 * or other composites together. A recording tween stores the factors it applies, and helpers step
 * the engine one frame of 0.25 s at a time and compare what each frame applied. A run goes through
 * its delay, its movement and then one frame of arrival, on which it raises its event and switches
 * itself off. Composites start their children with delays and watch their states, so a composite
 * reports one frame after its last child has arrived. Tests usually clear the recorded factors
 * after starting a composite, because the start itself already applies some.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "foundation/tweens/mb_tween_animation.h"
#include "foundation/tweens/mb_tween_animation_composite.h"
#include "foundation/tweens/mb_tween_base.h"
#include "foundation/tweens/quenth_easing.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace kitchen::Quenth;
using Floats = std::vector<float>;

// Records every factor it applies.
class RecordingTween : public MBTweenBase {
public:
    Floats factors;

protected:
    // The factor is the whole output here, so timing and easing can be read straight from the
    // list.
    void UpdateTweenWithFactor(float factor) override { factors.push_back(factor); }
};

struct Log {
    std::vector<std::string> entries;
    // The listener keeps a pointer to this log, so the log must stay in place and outlive the last
    // event that can reach it.
    void Hook(engine::Event<>& e, std::string name) {
        e.AddListener([this, name] { entries.push_back(name); });
    }
    void Clear() { entries.clear(); }
};

class ComponentTweenTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Engine::SetFrameTime(0.25);
    }
    // An idle tween, as placed disabled on a template.
    RecordingTween* MakeTween(float duration, LoopType looping = LoopType::None) {
        auto* t = engine::GameObject::Create("tween")->AddComponent<RecordingTween>();
        t->duration = duration;
        t->looping = looping;
        // The jump disables the tween but also applies a factor of 0, so the list is cleared to
        // give the test an empty start.
        t->SetBeginStateImmediately();
        t->factors.clear();
        return t;
    }
    // Steps one frame at a time, collecting the factor each frame applied
    // (NaN for a frame that applied nothing).
    static Floats Frames(RecordingTween* t, int frames) {
        Floats out;
        for (int i = 0; i < frames; ++i) {
            const size_t before = t->factors.size();
            engine::Engine::Step(1);
            // If a frame applied several factors, the last one stands for it.
            out.push_back(t->factors.size() > before ? t->factors.back() : NAN);
        }
        return out;
    }
    static void ExpectFrames(const Floats& actual, const Floats& expected, const char* what) {
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (size_t i = 0; i < expected.size(); ++i) {
            // NaN does not compare equal even to itself, so a frame that should apply nothing
            // needs its own check.
            if (std::isnan(expected[i]))
                EXPECT_TRUE(std::isnan(actual[i])) << what << " frame " << i + 1 << " applied " << actual[i];
            else
                EXPECT_FLOAT_EQ(actual[i], expected[i]) << what << " frame " << i + 1;
        }
    }
};

TEST(QuenthEasingTest, MatchesTheInHouseEasing) {
    EXPECT_FLOAT_EQ(Easing::EaseIn(0.49, EasingType::Step), 0.0f);
    EXPECT_FLOAT_EQ(Easing::EaseIn(0.5, EasingType::Step), 1.0f);
    // The strength of 0.5 mixes linear 0.5 and quadratic 0.25 in equal parts: 0.375.
    EXPECT_FLOAT_EQ(Easing::Ease(0.5, 0.5f, EasingType::Quadratic), 0.375f);
    EXPECT_FLOAT_EQ(Easing::EaseOut(0.25, EasingType::Cubic), 0.578125f);
    // The second half eases out by itself: 0.75 is halfway through it, which eases to 0.75, and
    // 0.5 + 0.75 / 2 = 0.875. With a linear second half the next line gets 0.5 + 0.5 / 2 = 0.75.
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75, EasingType::Quadratic), 0.875f);
    EXPECT_FLOAT_EQ(Easing::EaseInOut(0.75, EasingType::Quadratic, EasingType::Linear), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Sine::EaseOut(1.0), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Power::EaseIn(0.5, 3), 0.125f);
    EXPECT_FLOAT_EQ(MathHelper::Lerp(2.0, 4.0, 0.25), 2.5f);
    // A value outside the known types throws instead of passing the time through.
    EXPECT_THROW(Easing::EaseOut(0.5, static_cast<EasingType>(7)), std::logic_error);
}

// A run waits out its delay (the frame it ends counts whole), moves one
// frame time per frame, and arrives on the first frame past its end.
TEST_F(ComponentTweenTest, RunTimingTowardTheEndAndBack) {
    auto* t = MakeTween(1.0f);
    Log log;
    log.Hook(t->OnEndStateSetStarted, "end started");
    log.Hook(t->OnEndStateSet, "end");
    log.Hook(t->OnBeginStateSetStarted, "begin started");
    log.Hook(t->OnBeginStateSet, "begin");
    int completes = 0;
    t->OnCompleteAction = [&] { ++completes; };

    t->SetEndState(0.5f, 1.0f);
    // The started event is raised inside the call, before the delay has passed.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end started"}));
    // The first frame lies in the 0.5 s delay. The second completes it and moves by 0.25, the
    // fifth reaches 1, and the sixth is past the end, where the factor is held at 1.
    ExpectFrames(Frames(t, 6), {NAN, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}, "to the end");
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end started", "end"}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t->IsEnabled());
    EXPECT_TRUE(t->IsInEndState());
    EXPECT_FALSE(t->IsInBeginState());
    ExpectFrames(Frames(t, 2), {NAN, NAN}, "idle");

    log.Clear();
    t->SetBeginState(0.0f, 1.0f);
    ExpectFrames(Frames(t, 5), {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}, "to the begin");
    EXPECT_EQ(log.entries, (std::vector<std::string>{"begin started", "begin"}));
    // The complete action is raised for arrivals in both directions, while the events tell the two
    // apart.
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(t->IsInBeginState());
}

TEST_F(ComponentTweenTest, RunToTheEndAlwaysStartsFromTheBegin) {
    auto* t = MakeTween(1.0f);
    t->SetEndState(0.0f, 1.0f);
    Frames(t, 2);
    // The tween stands at 0.5 here. Going on from there would give 0.75 on the next frame, so 0.25
    // shows a new start from 0.
    t->SetEndState(0.0f, 1.0f);
    ExpectFrames(Frames(t, 1), {0.25f}, "restart");
}

TEST_F(ComponentTweenTest, DurationScaleStretchesTheRun) {
    auto* t = MakeTween(1.0f);
    t->durationScale = 2.0f;
    t->SetEndState();
    // The scale turns 1 s into 2 s, so a frame adds 0.25 / 2 = 0.125. Eight frames reach 1 and the
    // ninth is the arrival.
    ExpectFrames(Frames(t, 9), {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 1.0f}, "scaled");
    EXPECT_TRUE(t->IsInEndState());
}

TEST_F(ComponentTweenTest, LoopsRestartAndNeverSwitchOff) {
    struct Case {
        LoopType looping;
        Floats frames;
    };
    // Half a second is two frames of movement, and the third arrives. Loop then starts from 0
    // again, while PingPong runs the next leg backward, so six frames hold two arrivals either
    // way.
    const Case cases[] = {
        {LoopType::Loop, {0.5f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f}},
        {LoopType::PingPong, {0.5f, 1.0f, 1.0f, 0.5f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        auto* t = MakeTween(0.5f, c.looping);
        Log log;
        log.Hook(t->OnEndStateSet, "end");
        log.Hook(t->OnBeginStateSet, "begin");
        int completes = 0;
        t->OnCompleteAction = [&] { ++completes; };
        t->SetEndState();
        ExpectFrames(Frames(t, 6), c.frames, "loop");
        // A looping tween raises neither state event when it arrives; the complete action is what
        // marks the end of each leg.
        EXPECT_TRUE(log.entries.empty());
        EXPECT_EQ(completes, 2);
        EXPECT_TRUE(t->IsEnabled());
        // The log and the counter belong to this iteration, so the tween is stopped and its action
        // cleared before they go out of scope.
        t->Stop();
        t->OnCompleteAction.Reset();
    }
}

TEST_F(ComponentTweenTest, EasingMethodsShapeTheFactor) {
    auto* t = MakeTween(1.0f);
    t->easingMethod = EasingMethod::EaseIn;
    t->easingType = EasingType::Quadratic;
    t->SetEndState();
    // The factor is the time squared: 0.25 gives 0.0625 and 0.5 gives 0.25.
    ExpectFrames(Frames(t, 2), {0.0625f, 0.25f}, "ease in");

    // DoubleCurve picks its curve by the direction of each run.
    t->easingMethod = EasingMethod::DoubleCurve;
    // The curves are flat, so the applied value tells which one was used, whatever the time of the
    // frame.
    t->endStateCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.3f);
    t->beginStateCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.7f);
    t->SetEndState();
    ExpectFrames(Frames(t, 1), {0.3f}, "double curve to the end");
    t->SetBeginState();
    ExpectFrames(Frames(t, 1), {0.7f}, "double curve to the begin");

    // Curve without keys passes the time through.
    t->easingMethod = EasingMethod::Curve;
    t->curve = engine::AnimationCurve();
    t->SetEndState();
    ExpectFrames(Frames(t, 1), {0.25f}, "empty curve");
}

TEST_F(ComponentTweenTest, ImmediateJumpsApplyAtOnceAndRaiseOnlyTheStartedEvents) {
    auto* t = MakeTween(1.0f);
    Log log;
    log.Hook(t->OnEndStateSetStarted, "end started");
    log.Hook(t->OnEndStateSet, "end");
    log.Hook(t->OnBeginStateSetStarted, "begin started");
    log.Hook(t->OnBeginStateSet, "begin");
    // The state changes within the call, but OnEndStateSet stays silent, so code that waits for
    // that event hears nothing from a jump.
    t->SetEndStateImmediately();
    EXPECT_EQ(t->factors, (Floats{1.0f}));
    EXPECT_TRUE(t->IsInEndState());
    t->SetBeginStateImmediately();
    EXPECT_EQ(t->factors, (Floats{1.0f, 0.0f}));
    EXPECT_TRUE(t->IsInBeginState());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end started", "begin started"}));
    EXPECT_FALSE(t->IsEnabled());
}

TEST_F(ComponentTweenTest, TweenPlacedEnabledPlaysOnceWhenItAppears) {
    auto* go = engine::GameObject::Create("placed");
    // Inactive while the length and the listener are set, because an enabled tween starts its run
    // as soon as its object wakes.
    go->SetActive(false);
    auto* t = go->AddComponent<RecordingTween>();
    t->duration = 0.5f;
    int ends = 0;
    t->OnEndStateSet.AddListener([&] { ++ends; });
    go->SetActive(true);
    // Waking applies the begin at once, before any frame has run.
    EXPECT_EQ(t->factors, (Floats{0.0f}));
    // Two frames of movement, one arrival and one spare frame, in which a repeated run would leave
    // the tween enabled.
    Frames(t, 4);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(t->IsEnabled());
}

TEST_F(ComponentTweenTest, StopHoldsTheRunAndResumeContinuesIt) {
    auto* t = MakeTween(1.0f);
    t->SetEndState();
    Frames(t, 2);
    t->Stop();
    ExpectFrames(Frames(t, 2), {NAN, NAN}, "stopped");
    EXPECT_FALSE(t->IsInEndState());
    t->Resume();
    // The 0.5 covered before the stop is kept and the stopped frames add nothing, so the next
    // frame gives 0.75.
    ExpectFrames(Frames(t, 1), {0.75f}, "resumed");
    Frames(t, 2);
    t->Resume();  // an arrived run stays where it is
    EXPECT_FALSE(t->IsEnabled());
}

TEST_F(ComponentTweenTest, IgnoreTimeScaleRunsOnUnscaledTime) {
    auto* t = MakeTween(1.0f);
    engine::Time::SetTimeScale(0.0f);
    t->SetEndState();
    // With time stopped the tween still ticks and applies its factor, which does not grow.
    ExpectFrames(Frames(t, 1), {0.0f}, "scaled");
    t->ignoreTimeScale = true;
    ExpectFrames(Frames(t, 1), {0.25f}, "unscaled");
    // The time scale is shared by the whole engine, so it goes back to 1 before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

// A tween of no length arrives on the next frame and then stands in the
// state of its direction, so composites waiting for it can finish.
TEST_F(ComponentTweenTest, ZeroLengthTweenArrivesAndReportsItsState) {
    auto* t = MakeTween(0.0f);
    t->SetEndState(0.0f, 0.0f);
    Frames(t, 1);
    EXPECT_TRUE(t->IsInEndState());
    EXPECT_FALSE(t->IsInBeginState());
    t->SetBeginState(0.0f, 0.0f);
    engine::Time::SetTimeScale(0.0f);  // even without time passing
    Frames(t, 1);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(t->IsInBeginState());
    // Elapsed time divided by a length of zero can come out as 0 / 0, which is NaN, so the factors
    // are checked as well as the states.
    for (float f : t->factors) EXPECT_FALSE(std::isnan(f));
}

class ComponentAnimationTest : public ComponentTweenTest {
protected:
    // The composite sits on the root, created before its children (as on a
    // template), so it ticks before them each frame.
    void SetUp() override {
        ComponentTweenTest::SetUp();
        root = engine::GameObject::Create("root");
        anim = root->AddComponent<MBTweenAnimation>();
        // Disabled so that it does not start a run of its own before a test has added its tweens.
        anim->SetEnabled(false);
        log.Hook(anim->OnEndStateSet, "end");
        log.Hook(anim->OnBeginStateSet, "begin");
    }
    RecordingTween* AddTween(float delay, float duration, bool forwardOnly = false) {
        RecordingTween* t = MakeTween(duration);
        // The delay is kept in the composite's entry and is not written to the tween.
        anim->tweens.push_back({t, delay, forwardOnly});
        return t;
    }
    engine::GameObject* root = nullptr;
    MBTweenAnimation* anim = nullptr;
    Log log;
};

// Two 1 s tweens at delays 0 and 0.5: run to the begin, the second starts
// back at once and the first half a second later, mirroring the forward run.
TEST_F(ComponentAnimationTest, RunToTheBeginMirrorsTheForwardTiming) {
    auto* first = AddTween(0.0f, 1.0f);
    auto* second = AddTween(0.5f, 1.0f);
    // The total is the latest end among the children: max(0 + 1, 0.5 + 1) = 1.5.
    EXPECT_FLOAT_EQ(anim->TotalDuration(), 1.5f);

    anim->SetEndState(0.0f);
    EXPECT_EQ(anim->CurrentState(), MBTweenAnimation::AnimationState::AnimationRunningToEndState);
    EXPECT_EQ(first->factors, (Floats{0.0f}));  // jumped to the begin first
    first->factors.clear();
    second->factors.clear();
    Floats a, b;
    for (int i = 0; i < 6; ++i) {
        // Both lists are read around one shared step. Calling Frames for one tween and then for
        // the other would run the engine for twelve frames instead of six.
        const size_t na = first->factors.size(), nb = second->factors.size();
        engine::Engine::Step(1);
        a.push_back(first->factors.size() > na ? first->factors.back() : NAN);
        b.push_back(second->factors.size() > nb ? second->factors.back() : NAN);
    }
    ExpectFrames(a, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, NAN}, "first forward");
    ExpectFrames(b, {NAN, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}, "second forward");
    EXPECT_TRUE(log.entries.empty());
    engine::Engine::Step(1);  // the composite sees its children arrived
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end"}));
    EXPECT_TRUE(anim->IsInEndState());
    EXPECT_FALSE(anim->IsAnimationRunning());

    log.Clear();
    anim->SetBeginState(0.0f);
    first->factors.clear();
    second->factors.clear();
    a.clear();
    b.clear();
    for (int i = 0; i < 6; ++i) {
        const size_t na = first->factors.size(), nb = second->factors.size();
        engine::Engine::Step(1);
        a.push_back(first->factors.size() > na ? first->factors.back() : NAN);
        b.push_back(second->factors.size() > nb ? second->factors.back() : NAN);
    }
    ExpectFrames(b, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f, NAN}, "second backward");
    // On the way back a child waits for the total minus its forward end: 1.5 - 1.5 = 0 for the
    // second and 1.5 - 1 = 0.5 s for the first, which shows as one silent frame before it moves.
    ExpectFrames(a, {NAN, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f}, "first backward");
    engine::Engine::Step(1);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(anim->IsInBeginState());
}

TEST_F(ComponentAnimationTest, CallDelayShiftsEveryChild) {
    auto* t = AddTween(0.25f, 0.5f);
    anim->SetEndState(0.5f);
    t->factors.clear();
    // The call's 0.5 s and the entry's 0.25 s add up to 0.75 s. The third frame completes that
    // wait and moves at once by 0.25 / 0.5 = 0.5.
    ExpectFrames(Frames(t, 4), {NAN, NAN, 0.5f, 1.0f}, "delayed");
}

TEST_F(ComponentAnimationTest, PingPongChildKeepsTheCompositeRunning) {
    auto* t = AddTween(0.0f, 0.5f);
    t->looping = LoopType::PingPong;
    anim->SetEndState(0.0f);
    // Twenty frames are 5 s, ten times the child's length. The child never comes to rest, so the
    // composite has no arrival to report.
    engine::Engine::Step(20);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(anim->IsAnimationRunning());
}

// With nothing to wait for the composite stands in both states; it reports
// the one its run went to.
TEST_F(ComponentAnimationTest, CompositeWithoutTweensFinishesByItsDirection) {
    // With no children there is no latest end to take, and the total is -100 rather than 0. Code
    // that uses it as a length must allow for that.
    EXPECT_FLOAT_EQ(anim->TotalDuration(), -100.0f);
    anim->SetEndState(0.0f);
    engine::Engine::Step(1);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end"}));
    log.Clear();
    anim->SetBeginState(0.0f);
    engine::Engine::Step(1);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"begin"}));

    // Nested empty composites behave alike through their parent.
    auto* parentGo = engine::GameObject::Create("parent");
    auto* parent = parentGo->AddComponent<MBTweenAnimation>();
    parent->animations.push_back({anim, 0.0f});
    Log parentLog;
    parentLog.Hook(parent->OnEndStateSet, "end");
    parentLog.Hook(parent->OnBeginStateSet, "begin");
    parent->SetEndState(0.0f);
    engine::Engine::Step(2);
    EXPECT_EQ(parentLog.entries, (std::vector<std::string>{"end"}));
}

TEST_F(ComponentAnimationTest, ZeroLengthChildLetsTheCompositeFinish) {
    AddTween(0.0f, 0.0f);
    AddTween(0.0f, 0.5f);
    anim->SetEndState(0.0f);
    // Two frames of movement, the arrival of the 0.5 s child, and the frame on which the composite
    // sees it. The zero-length child must count as arrived by then, or no event would come.
    engine::Engine::Step(4);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end"}));
    log.Clear();
    anim->SetBeginState(0.0f);
    engine::Engine::Step(4);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"begin"}));
}

TEST_F(ComponentAnimationTest, ForwardOnlyTweenJumpsBackInsteadOfRunning) {
    auto* t = AddTween(0.0f, 1.0f, true);
    anim->SetEndStateImmediately();
    t->factors.clear();
    anim->SetBeginState(0.0f);
    // The child takes the begin within the call and does not run, so the composite can report on
    // its very next frame.
    EXPECT_EQ(t->factors, (Floats{0.0f}));
    EXPECT_TRUE(t->IsInBeginState());
    engine::Engine::Step(1);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"begin"}));
}

TEST_F(ComponentAnimationTest, RootRenderersAndAdditionalsFollowTheRuns) {
    AddTween(0.0f, 0.25f);
    auto* shown = engine::GameObject::Create("shown");
    auto* extra = engine::GameObject::Create("extra");
    auto* renderer = engine::GameObject::Create("mesh")->AddComponent<engine::Renderer>();
    anim->rootToDeactivate = shown;
    // The null entry has to be passed over without disturbing the other objects.
    anim->additionalsToDeactivate = {extra, nullptr};
    anim->renderersToDeactivate = {renderer};
    auto off = [&] { return !shown->ActiveSelf() && !extra->ActiveSelf() && !renderer->IsEnabled(); };
    auto on = [&] { return shown->ActiveSelf() && extra->ActiveSelf() && renderer->IsEnabled(); };

    anim->SetBeginStateImmediately();
    EXPECT_TRUE(off());
    anim->SetEndStateImmediately();
    EXPECT_TRUE(on());
    anim->SetBeginStateImmediately();
    anim->SetEndState(0.0f);
    // The objects come back when the forward run starts, so they can be seen while it plays.
    EXPECT_TRUE(on());
    engine::Engine::Step(3);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end"}));
    EXPECT_TRUE(on());  // arriving at the end leaves them on
    anim->SetBeginState(0.0f);
    // On the way back they stay on during the run and go off when the begin is reached.
    EXPECT_TRUE(on());
    engine::Engine::Step(3);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end", "begin"}));
    EXPECT_TRUE(off());
}

TEST_F(ComponentAnimationTest, LoopingCompositesRestartAfterEachArrival) {
    AddTween(0.0f, 0.25f);
    anim->looping = LoopType::PingPong;
    anim->SetEndState(0.0f);
    // Each arrival is seen a frame after the child's; the restart moves the
    // child within that same frame.
    engine::Engine::Step(8);
    // The child takes one frame to move and one to arrive, so the composite reports on frames 3, 5
    // and 7 of the eight. Unlike a single looping tween, it raises the state events on each
    // arrival.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end", "begin", "end"}));
    EXPECT_TRUE(anim->IsAnimationRunning());

    log.Clear();
    anim->looping = LoopType::Loop;
    // Called in the middle of a run, this starts over from the begin, so the reports again fall on
    // frames 3, 5 and 7.
    anim->SetEndState(0.0f);
    engine::Engine::Step(8);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end", "end", "end"}));
}

TEST_F(ComponentAnimationTest, NestedCompositeStartsAfterItsDelayAndIsAwaited) {
    auto* own = AddTween(0.0f, 0.5f);
    auto* nestedGo = engine::GameObject::Create("nested");
    auto* nested = nestedGo->AddComponent<MBTweenAnimation>();
    auto* inner = MakeTween(0.5f);
    nested->tweens.push_back({inner, 0.0f, false});
    anim->animations.push_back({nested, 0.5f});
    // A nested composite counts with its delay plus its own total: max(0 + 0.5, 0.5 + 0.5) = 1.
    EXPECT_FLOAT_EQ(anim->TotalDuration(), 1.0f);

    anim->SetEndState(0.0f);
    inner->factors.clear();
    ExpectFrames(Frames(inner, 4), {NAN, 0.5f, 1.0f, 1.0f}, "inner forward");
    EXPECT_TRUE(own->IsInEndState());
    engine::Engine::Step(1);  // inner has arrived; nested notices, the root not yet
    EXPECT_TRUE(log.entries.empty());
    // The report climbs one level a frame, because the root ticks before the nested composite:
    // inner arrives on frame 4, nested sees it on frame 5 and the root on frame 6.
    engine::Engine::Step(1);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"end"}));

    // Back: the nested composite (the later one forward) runs back at once.
    log.Clear();
    anim->SetBeginState(0.0f);
    inner->factors.clear();
    // The nested composite ends exactly at the total, so its wait on the way back is 1 - (0.5 +
    // 0.5) = 0 and the first frame already moves.
    ExpectFrames(Frames(inner, 2), {0.5f, 0.0f}, "inner backward");
}

TEST_F(ComponentAnimationTest, TotalDurationIsCachedAndDurationScaleReachesEveryChild) {
    auto* t = AddTween(0.5f, 1.0f);
    auto* nested = engine::GameObject::Create("nested")->AddComponent<MBTweenAnimation>();
    auto* inner = MakeTween(2.0f);
    nested->tweens.push_back({inner, 0.0f, false});
    anim->animations.push_back({nested, 0.0f});
    // The nested 2 s outlasts the tween's 0.5 + 1 = 1.5 s.
    EXPECT_FLOAT_EQ(anim->TotalDuration(), 2.0f);
    t->duration = 5.0f;
    // Worked out again it would be 0.5 + 5 = 5.5, so lengths must be final before the total is
    // first read.
    EXPECT_FLOAT_EQ(anim->TotalDuration(), 2.0f);  // computed once

    // The scale passes through the nested composite down to its tween, so one call on the root
    // reaches both levels.
    anim->SetDurationScale(0.5f);
    EXPECT_FLOAT_EQ(t->durationScale, 0.5f);
    EXPECT_FLOAT_EQ(inner->durationScale, 0.5f);
    EXPECT_FLOAT_EQ(nested->DurationScale(), 0.5f);
}

TEST_F(ComponentAnimationTest, ShowHideCompositeForwardsEachSide) {
    AddTween(0.0f, 0.25f);
    auto* hideGo = engine::GameObject::Create("hide");
    auto* hide = hideGo->AddComponent<MBTweenAnimation>();
    hide->SetEnabled(false);
    auto* hideTween = MakeTween(0.25f);
    hide->tweens.push_back({hideTween, 0.0f, false});
    auto* both = engine::GameObject::Create("both")->AddComponent<MBTweenAnimationComposite>();
    both->showAnim = anim;
    both->hideAnim = hide;

    Log bothLog;
    bothLog.Hook(both->OnEndStateSetEvent(), "shown");
    bothLog.Hook(both->OnBeginStateSetEvent(), "hidden");
    // A run to the end plays showAnim and a run to the begin plays hideAnim. Each takes three
    // frames: the 0.25 s movement, the tween's arrival, and the frame on which its composite sees
    // it.
    both->SetEndState(0.0f);
    EXPECT_TRUE(both->IsAnimationRunning());
    engine::Engine::Step(3);
    EXPECT_EQ(bothLog.entries, (std::vector<std::string>{"shown"}));
    EXPECT_TRUE(both->IsInEndState());
    both->SetBeginState(0.0f);
    EXPECT_TRUE(hide->IsAnimationRunning());
    engine::Engine::Step(3);
    EXPECT_EQ(bothLog.entries, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_TRUE(both->IsInBeginState());
    // The running state can be read from this composite but not set, so the setter throws.
    EXPECT_THROW(both->SetIsAnimationRunning(true), std::logic_error);
}

}  // namespace
