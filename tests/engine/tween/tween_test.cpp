/*
 * Tests single tweens through their whole life: start, delay, easing, callbacks, pausing, loops,
 * completion and the ways they die. Most tests create a tween, step the engine and compare the
 * value written, counting on a step of 1/60 s, so a 0.5 s tween takes 30 frames. Creating a tween
 * only registers it. Its start value is read and its first write made when it first runs, normally
 * in a later frame, or inside Complete if that is called earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "engine/tween/tweens.h"
#include "engine/util/log.h"
#include "engine/util/math.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Ease;
using engine::Engine;
using engine::Time;
using engine::Tween;
using engine::Tweens;

// Offers one object and its transform as a ready target. Both are plain pointers that the fixture
// doesn't release. After a test destroys the object, t may only serve as a key for lookups such as
// IsTweening and must not be dereferenced.
class TweenTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::Create("mover");
        t = go->GetTransform();
    }
    engine::GameObject* go = nullptr;
    engine::Transform* t = nullptr;
};

TEST_F(TweenTest, LinearMoveReachesItsEndOnTheFrameItsDurationNames) {
    bool done = false;
    Tweens::Move(t, {6, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    EXPECT_EQ(t->GetPosition(), glm::vec3(0));  // nothing is written inside the call
    Engine::Step(15);
    EXPECT_NEAR(t->GetPosition().x, 3.0f, 1e-4f);
    // Stopping at frame 29 and then taking one more step pins completion to frame 30 exactly,
    // neither early nor late.
    Engine::Step(14);
    EXPECT_FALSE(done);
    Engine::Step();
    EXPECT_TRUE(done);
    // Exact comparison is intended: the last write must land on the end value itself, without
    // rounding left over from the steps.
    EXPECT_EQ(t->GetPosition(), glm::vec3(6, 0, 0));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TransformTweensWriteTheirOwnValue) {
    auto* parent = engine::GameObject::Create("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    // Passing false keeps the local position, so the world position follows the parent. That is
    // why a local x of 1 reads as 11 in world space below.
    t->SetParent(parent->GetTransform(), false);
    Tweens::LocalMove(t, {1, 2, 3}, 0.1f);
    Tweens::Scale(t, 2.0f, 0.1f);
    const glm::quat q = engine::math::Euler(0, 90, 0);
    auto* other = engine::GameObject::Create("other")->GetTransform();
    Tweens::Rotate(other, glm::vec3(0, 90, 0), 0.1f);
    auto* local = engine::GameObject::Create("local")->GetTransform();
    Tweens::LocalRotate(local, q, 0.1f);
    // Six frames are the 0.1 s that each of these tweens lasts.
    Engine::Step(6);
    EXPECT_TRUE(engine::math::Approximately(t->GetLocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(engine::math::Approximately(t->GetPosition(), {11, 2, 3}));
    EXPECT_EQ(t->GetLocalScale(), glm::vec3(2));
    EXPECT_LT(engine::math::Angle(other->GetRotation(), q), 0.01f);
    EXPECT_LT(engine::math::Angle(local->GetLocalRotation(), q), 0.01f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float value = 0.0f;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Engine::Step(10);
    value = 4.0f;  // changed during the delay: the tween starts from here
    Engine::Step(20);
    EXPECT_FLOAT_EQ(value, 4.0f);  // the delay ended on frame 30: the first write is the start value
    Engine::Step(15);
    // Half way from 4 to 10. A start read when the tween was created would give 5 instead.
    EXPECT_NEAR(value, 7.0f, 1e-3f);
    Engine::Step(15);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, CallbacksRunInOrderAndOnce) {
    std::vector<std::string> calls;
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.05f)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); });
    Engine::Step(10);
    // 0.05 s are three frames, hence three updates. The last update comes before completion in the
    // same frame, and the remaining seven frames add nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "update", "complete"}));
}

TEST_F(TweenTest, NamedEaseShapesTheValue) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::InQuad);
    Engine::Step(30);
    EXPECT_NEAR(v, 0.25f, 1e-3f);
}

TEST_F(TweenTest, CurveEaseShapesTheValue) {
    float v = 0;
    // Any function from progress to progress can serve as the ease. Half way it returns 0.125,
    // which scaled to the end value 2 gives 0.25.
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 2.0f, 1.0f).SetEase([](float s) { return s * s * s; });
    Engine::Step(30);
    EXPECT_NEAR(v, 0.25f, 1e-3f);
    Engine::Step(30);
    EXPECT_FLOAT_EQ(v, 2.0f);
}

TEST_F(TweenTest, AuthoredCurveEasesTheValue) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
        .SetEase(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    Engine::Step(15);
    // This comes to 0.15625, where a linear ease would give 0.25, so the curve's flat start is
    // really being used.
    EXPECT_NEAR(v, 3 * 0.0625f - 2 * 0.015625f, 1e-3f);  // 3s² − 2s³ at s = 0.25
}

TEST_F(TweenTest, ScaledTweenHoldsAtTimeScaleZeroUnscaledOneDoesNot) {
    Time::SetTimeScale(0.0f);
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 0.5f);
    // SetUpdate(true) puts the tween on unscaled time, so it runs on while the game is stopped.
    Tweens::To([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.0f, 0.5f).SetUpdate(true);
    Engine::Step(30);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    Time::SetTimeScale(1.0f);
    // The held tween lost no progress and gained none: it needs its full 30 frames once time runs
    // again.
    Engine::Step(30);
    EXPECT_FLOAT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCallbacks) {
    bool done = false;
    Tween tw = Tweens::Move(t, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Engine::Step(30);
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
    const glm::vec3 at = t->GetPosition();
    // Far enough to pass frame 60, where the tween would have completed had it survived the kill.
    Engine::Step(60);
    EXPECT_EQ(t->GetPosition(), at);
    EXPECT_NEAR(at.x, 3.0f, 1e-3f);
    EXPECT_FALSE(done);
    tw.Kill(true);  // a dead handle does nothing
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
    bool done = false;
    Tween tw = Tweens::Move(t, {6, 0, 0}, 1.0f).OnComplete([&] { done = true; });
    Engine::Step(5);
    tw.Kill(true);
    EXPECT_TRUE(done);
    EXPECT_EQ(t->GetPosition(), glm::vec3(6, 0, 0));
    EXPECT_FALSE(tw.IsActive());
    // Tells a tween that reached its end from one that was merely dropped, since both are
    // inactive.
    EXPECT_TRUE(tw.IsComplete());
}

TEST_F(TweenTest, CompleteBeforeTheFirstFrameStillReadsTheStart) {
    t->SetPosition({1, 0, 0});
    std::vector<std::string> calls;
    Tween tw = Tweens::Move(t, {5, 0, 0}, 1.0f)
                   .OnStart([&] { calls.push_back("start"); })
                   .OnComplete([&] { calls.push_back("complete"); });
    // No frame has run yet, so Complete has to do the start step itself. OnStart still runs, and
    // it runs before OnComplete.
    tw.Complete();
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_EQ(t->GetPosition(), glm::vec3(5, 0, 0));
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatTargetsTweens) {
    auto* other = engine::GameObject::Create("other")->GetTransform();
    bool otherDone = false;
    Tweens::Move(t, {1, 0, 0}, 1.0f);
    Tweens::Scale(t, 3.0f, 1.0f);
    Tweens::Move(other, {1, 0, 0}, 0.5f).OnComplete([&] { otherDone = true; });
    float v = 0;
    // This tween is filed under the game object, not its transform, so Kill(t) leaves it alone and
    // counts only the move and the scale.
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetTarget(go);
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_TRUE(Tweens::IsTweening(go));
    EXPECT_EQ(Tweens::Kill(go), 1);
    Engine::Step(30);
    // The position is untouched because the move was killed before its first frame.
    EXPECT_EQ(t->GetPosition(), glm::vec3(0));
    EXPECT_TRUE(otherDone);
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenSilently) {
    bool called = false;
    Tween tw = Tweens::Move(t, {6, 0, 0}, 1.0f).OnUpdate([&] { called = true; }).OnComplete([&] { called = true; });
    engine::DestroyImmediate(go);
    Engine::Step(90);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tw.IsActive());
    tw.Complete();  // must not write to the freed transform
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, TweenOfADestroyedTargetReadsAsGoneAtOnce) {
    Tween tw = Tweens::Move(t, {6, 0, 0}, 1.0f);
    Engine::Step(2);
    engine::DestroyImmediate(go);  // no frame has run the tween since
    // The target has to be checked when the handle is asked, because no update has had a chance to
    // remove the tween.
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_FALSE(Tweens::IsTweening(t));
    // A tween whose target is gone doesn't count as killed.
    EXPECT_EQ(Tweens::Kill(t), 0);
}

TEST_F(TweenTest, ValueTweenTargetedAtAComponentDiesWithIt) {
    struct Fader : engine::Component {
        float alpha = 1.0f;
    };
    auto* f = go->AddComponent<Fader>();
    bool done = false;
    Tweens::To([f] { return f->alpha; }, [f](float a) { f->alpha = a; }, 0.0f, 0.5f)
        .SetTarget(f)
        .OnComplete([&] { done = true; });
    Engine::Step(10);
    engine::Destroy(f);
    Engine::Step(60);
    EXPECT_FALSE(done);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    float v = 0;
    Tween tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Engine::Step(30);
    tw.Pause();
    EXPECT_TRUE(tw.IsActive());
    EXPECT_FALSE(tw.IsPlaying());
    Engine::Step(30);
    // Paused frames don't count: the value stays at 30 of 60 frames, and the 15 frames after Play
    // bring it to 45 of 60.
    EXPECT_NEAR(v, 0.5f, 1e-4f);
    tw.Play();
    Engine::Step(15);
    EXPECT_NEAR(v, 0.75f, 1e-4f);
    tw.Restart();
    EXPECT_FLOAT_EQ(v, 0.0f);  // back to the start value at once
    Engine::Step(30);
    EXPECT_NEAR(v, 0.5f, 1e-4f);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    struct Case {
        engine::TweenLoop type;
        int loops;
        int frames;
        float expected;
        bool active;
    };
    // One loop lasts 30 frames. 75 frames are two loops and 15 frames, so a restarting tween
    // stands at 0.5. 615 frames are twenty loops and 15 frames, which gives the same value for the
    // endless one.
    const Case cases[] = {
        {engine::TweenLoop::Restart, 3, 75, 0.5f, true},   // third loop, half way
        {engine::TweenLoop::Yoyo, 3, 45, 0.5f, true},      // second loop runs back
        {engine::TweenLoop::Yoyo, 2, 60, 0.0f, false},     // ends where it began
        {engine::TweenLoop::Restart, 2, 60, 1.0f, false},  // ends at the end
        {engine::TweenLoop::Restart, -1, 615, 0.5f, true}, // endless
    };
    for (const Case& c : cases) {
        // Drops the tween of the previous case, whose lambdas refer to a v that no longer exists.
        Engine::Reset();
        float v = 0;
        Tween tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
                       .SetEase(Ease::Linear)
                       .SetLoops(c.loops, c.type);
        Engine::Step(c.frames);
        EXPECT_NEAR(v, c.expected, 1e-4f) << c.loops << " loops, " << c.frames << " frames";
        EXPECT_EQ(tw.IsActive(), c.active) << c.loops << " loops, " << c.frames << " frames";
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsAfterItsCurrentLoop) {
    float v = 0;
    bool done = false;
    Tween tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)
                   .SetLoops(-1, engine::TweenLoop::Yoyo)
                   .OnComplete([&] { done = true; });
    // An endless tween has no total length and reports -1.
    EXPECT_EQ(tw.Duration(), -1.0f);
    Engine::Step(45);  // in the second (backward) loop
    tw.Complete();
    EXPECT_TRUE(done);
    // The loop under way at frame 45 runs from 1 back to 0, so completing it leaves 0, not the end
    // value 1.
    EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(TweenTest, ZeroDurationTweenWritesItsEndInTheNextFrame) {
    float v = 0;
    bool done = false;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 3.0f, 0.0f).OnComplete([&] { done = true; });
    // Finishing inside To would be too early, because OnComplete is attached only after To has
    // returned.
    EXPECT_FALSE(done);
    Engine::Step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(v, 3.0f);
}

TEST_F(TweenTest, TweenMadeInACallbackStartsInTheNextFrame) {
    float a = 0, b = 0;
    int64_t bStartFrame = -1;
    // The outer tween completes in frame 1 and creates the inner one there. Expecting frame 2
    // shows that the pass already under way doesn't pick up new tweens.
    Tweens::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.0f).OnComplete([&] {
        Tweens::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.0f).OnStart([&] {
            bStartFrame = Time::FrameCount();
        });
    });
    Engine::Step(3);
    EXPECT_EQ(bStartFrame, 2);
}

TEST_F(TweenTest, KillFromItsOwnCallbackStopsAtOnce) {
    int updates = 0;
    float v = 0;
    // Declared first and assigned afterwards, so that the callback can capture the handle by
    // reference and kill the tween it belongs to.
    Tween tw;
    tw = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnUpdate([&] {
        if (++updates == 3) tw.Kill();
    });
    Engine::Step(10);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, TweensAdvanceAfterTimersInTheUpdatePhase) {
    std::vector<std::string> order;
    float v = 0;
    // The tween is created before the timer and still runs after it, so the order comes from the
    // update phase and not from the order of creation.
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnUpdate([&] { order.push_back("tween"); });
    engine::Rx::EveryUpdate().Subscribe([&] { order.push_back("timer"); });
    Engine::Step();
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "tween"}));
}

TEST_F(TweenTest, ResetDropsEveryTween) {
    bool called = false;
    Tween tw = Tweens::Move(t, {1, 0, 0}, 1.0f).OnUpdate([&] { called = true; });
    Engine::Reset();
    // The handle outlives the engine's tweens, so it must report the dropped tween as gone.
    EXPECT_FALSE(tw.IsActive());
    Engine::Step(5);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, EmptyHandleAndMissingTransformAreHarmless) {
    // A handle made without a tween accepts these calls and does nothing.
    Tween none;
    none.Kill();
    none.Complete();
    none.Restart();
    EXPECT_FALSE(none.IsActive());
    engine::LogCapture cap;
    // With no transform the result is an empty handle, and the chained calls must still work on
    // it, so callers needn't check between them.
    Tween tw = Tweens::Move(nullptr, {1, 0, 0}, 1.0f).SetDelay(1.0f).OnComplete([] {});
    EXPECT_FALSE(tw.Valid());
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "Tween: no transform to tween"));
}

TEST_F(TweenTest, ColourTweenThroughASetter) {
    engine::Color fog = engine::Color::Black;
    Tweens::To([&] { return fog; }, [&](const engine::Color& c) { fog = c; }, engine::Color::White, 0.5f)
        .SetEase(Ease::Linear);
    Engine::Step(15);
    EXPECT_NEAR(fog.r, 0.5f, 1e-4f);
    // Alpha is blended like the other channels and stays at 1 because both colours are opaque.
    EXPECT_FLOAT_EQ(fog.a, 1.0f);
}

}  // namespace
