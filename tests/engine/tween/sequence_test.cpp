/*
 * Tests sequences by building a timeline of tweens, intervals and callbacks, stepping the engine a
 * known number of frames and comparing the values reached. The numbers rest on a step of 1/60 s,
 * so 15 frames are 0.25 s and 60 frames are one second. Callbacks go through Note into a shared
 * list, which lets one comparison check both their order and their frame. A sequence has to be put
 * together before its first frame, because it takes no more tweens once it has started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Ease;
using engine::Engine;
using engine::Sequence;
using engine::Time;
using engine::Tween;
using engine::Tweens;

class SequenceTest : public kitchen::testing::EngineTest {
protected:
    // Linear easing keeps the expected mid-points simple fractions. The tween holds a reference to
    // the caller's variable, so the engine must not be stepped after that variable has gone out of
    // scope.
    Tween Value(float& v, float to, float duration) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration).SetEase(Ease::Linear);
    }
    // Adds the frame number to the name, so "done@60" means the callback ran in frame 60.
    void Note(const std::string& what) { calls.push_back(what + "@" + std::to_string(Time::FrameCount())); }
    std::vector<std::string> calls;
};

TEST_F(SequenceTest, AppendPlaysInTurnAndEachTweenStartsFromWhereTheLastLeft) {
    float v = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Value(v, 10, 0.5f)).Append(Value(v, 4, 0.5f)).OnComplete([&] { Note("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Engine::Step(15);
    EXPECT_NEAR(v, 5.0f, 1e-3f);
    Engine::Step(30);
    // The second tween reads its start when its turn comes. Had it read 0 while the sequence was
    // being built, the value here would be 2.
    EXPECT_NEAR(v, 7.0f, 1e-3f);  // half way from 10 back to 4
    Engine::Step(15);
    EXPECT_FLOAT_EQ(v, 4.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"done@60"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinRunsTogetherAndInsertPlacesByTime) {
    float a = 0, b = 0, c = 0;
    Sequence s = Tweens::Sequence();
    // Join starts b together with a, and Insert puts c at 0.25 s whatever was appended before. The
    // duration is the latest end, here b's 1.0 s, not the sum of the parts.
    s.Append(Value(a, 1, 0.5f)).Join(Value(b, 1, 1.0f)).Insert(0.25f, Value(c, 1, 0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Engine::Step(15);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_NEAR(b, 0.25f, 1e-3f);
    // Frame 15 is exactly where c begins, so it still has its start value.
    EXPECT_NEAR(c, 0.0f, 1e-3f);
    Engine::Step(15);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, IntervalsAndCallbacksRunAtTheirTimes) {
    float v = 0;
    Sequence s = Tweens::Sequence();
    s.AppendCallback([&] { Note("first"); })
        .AppendInterval(0.25f)
        .Append(Value(v, 1, 0.25f))
        .AppendCallback([&] { Note("after move"); })
        .InsertCallback(0.1f, [&] { Note("inserted"); })
        .PrependInterval(0.5f)
        .OnStart([&] { Note("start"); })
        .OnComplete([&] { Note("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Engine::Step(70);
    EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "first@30", "inserted@36", "after move@60",
                                               "complete@60"}));
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(SequenceTest, CallbackOnlySequenceAndZeroLength) {
    Sequence s = Tweens::Sequence();
    s.AppendCallback([&] { Note("cb"); }).OnComplete([&] { Note("complete"); });
    EXPECT_TRUE(calls.empty());
    // Even with a length of zero nothing runs inside the building calls. The first frame runs both
    // callbacks, and the second shows that neither repeats.
    Engine::Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb@1", "complete@1"}));
}

TEST_F(SequenceTest, DelayOfTheSequenceDelaysEverything) {
    float v = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Value(v, 1, 0.5f)).SetDelay(0.5f);
    Engine::Step(30);
    EXPECT_FLOAT_EQ(v, 0.0f);
    // The delay used up frames 1 to 30, so 15 more frames are half of the 0.5 s tween.
    Engine::Step(15);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
}

TEST_F(SequenceTest, KillByATargetInsideKillsTheWholeSequence) {
    auto* cook = engine::GameObject::Create("cook")->GetTransform();
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::Move(cook, {4, 0, 0}, 1.0f)).Join(Tweens::Rotate(cook, glm::vec3(0, 90, 0), 1.0f));
    s.OnComplete([&] { Note("complete"); });
    Engine::Step(10);
    EXPECT_TRUE(Tweens::IsTweening(cook));
    // Two tweens aim at the cook, but the count is 1 because they belong to one sequence, which
    // dies as a unit.
    EXPECT_EQ(Tweens::Kill(cook), 1);
    const glm::vec3 at = cook->GetPosition();
    Engine::Step(90);
    EXPECT_EQ(cook->GetPosition(), at);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, DestroyedTargetInsideKillsTheSequenceSilently) {
    auto* go = engine::GameObject::Create("piece");
    Sequence s = Tweens::Sequence();
    s.Append(Tweens::Move(go->GetTransform(), {4, 0, 0}, 0.5f)).AppendCallback([&] { Note("callback"); });
    s.OnComplete([&] { Note("complete"); });
    Engine::Step(5);
    engine::Destroy(go);
    // Runs well past frame 30, where the move would have ended and the callback would have been
    // due.
    Engine::Step(60);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ChildTweenCallbacksRunAndTheChildIsNotDrivenTwice) {
    float v = 0;
    Tween child = Value(v, 1, 0.5f).OnStart([&] { Note("child start"); }).OnComplete([&] { Note("child done"); });
    Sequence s = Tweens::Sequence();
    s.AppendInterval(0.5f).Append(child);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // only the sequence advances; it drives the child
    Engine::Step(45);
    // If the child also advanced by itself, it would have been finished by frame 30 instead of
    // half way at frame 45.
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    Engine::Step(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"child start@30", "child done@60"}));
    EXPECT_FALSE(child.IsActive());  // ended with its sequence
}

TEST_F(SequenceTest, WhatCannotBeAddedIsRefusedWithAWarning) {
    engine::LogCapture cap;
    float v = 0;
    Sequence started = Tweens::Sequence();
    started.AppendInterval(1.0f);
    Engine::Step();
    // The duration staying at 1.0 s shows that the late tween was left out, not just warned about.
    started.Append(Value(v, 1, 0.5f));
    EXPECT_FLOAT_EQ(started.Duration(), 1.0f);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning,
                        "Tween: a sequence that has started or is nested takes no more tweens"));

    Tween running = Value(v, 1, 1.0f);
    Engine::Step();  // it has started
    Sequence s = Tweens::Sequence();
    s.Append(running);
    Tween dead = Value(v, 1, 1.0f);
    dead.Kill();
    s.Append(dead);
    // A sequence is no valid child of itself either. After all three attempts the duration is
    // still 0.
    s.Append(s);
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "Tween: a dead tween can't be added to a sequence"));
    EXPECT_TRUE(
        cap.Has(engine::LogLevel::Warning, "Tween: a tween that is running or already in a sequence can't be added to one"));
}

TEST_F(SequenceTest, EndlessChildPlaysOnce) {
    engine::LogCapture cap;
    float v = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Value(v, 1, 0.5f).SetLoops(-1));
    // An endless tween has no end after which the next item could be placed, so it counts with the
    // length of a single loop.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "Tween: an endless tween plays once inside a sequence"));
}

TEST_F(SequenceTest, RestartLoopsReplayFromTheStartAndCallbacksAgain) {
    float v = 0;
    Sequence s = Tweens::Sequence();
    s.AppendCallback([&] { Note("cb"); }).Append(Value(v, 1, 0.5f)).SetLoops(2);
    Engine::Step(45);
    // The second loop began at frame 30 and runs from 0 to 1 again. Starting from the 1 that the
    // first loop left would give 1 here.
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb@1", "cb@30"}));
    Engine::Step(15);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopRunsTheTimelineBack) {
    float a = 0, b = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Value(a, 1, 0.5f)).Append(Value(b, 1, 0.5f)).SetLoops(2, engine::TweenLoop::Yoyo);
    Engine::Step(75);  // 0.25 s into the way back: b unwinds first
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    // Frame 105 is 0.75 s into the way back: b is fully unwound after 0.5 s and a has gone half of
    // its own way.
    Engine::Step(30);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    Engine::Step(15);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, NestedSequence) {
    float a = 0, b = 0;
    Sequence inner = Tweens::Sequence();
    inner.Append(Value(b, 1, 0.5f));
    Sequence outer = Tweens::Sequence();
    outer.Append(Value(a, 1, 0.5f)).Append(inner);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.0f);
    Engine::Step(45);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    // Accepting this would lengthen the inner sequence after the outer one has already laid out
    // its timeline.
    inner.Append(Value(a, 0, 1.0f));  // nested: refused
    EXPECT_FLOAT_EQ(inner.Duration(), 0.5f);
}

TEST_F(SequenceTest, CompleteJumpsEveryChildToItsEnd) {
    float a = 0, b = 0;
    Sequence s = Tweens::Sequence();
    s.Append(Value(a, 1, 0.5f)).Append(Value(b, 2, 0.5f)).AppendCallback([&] { Note("cb"); });
    Engine::Step(5);
    // Completing works inside the call: b, which had not begun, still gets its end value, and the
    // callback carries frame 5 because no new frame has run.
    s.Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"cb@5"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartRewindsChildrenWithoutRunningCallbacks) {
    float v = 0;
    Sequence s = Tweens::Sequence();
    // The trailing interval keeps the sequence alive until frame 90, so at frame 45 it can still
    // be restarted although its callback has already run.
    s.Append(Value(v, 1, 0.5f)).AppendCallback([&] { Note("end cb"); }).AppendInterval(1.0f);
    Engine::Step(45);
    EXPECT_FALSE(calls.empty());
    calls.clear();
    s.Restart();
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_TRUE(calls.empty());
    Engine::Step(15);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
}

}  // namespace
