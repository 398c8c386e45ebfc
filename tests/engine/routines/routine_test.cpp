/*
 * Checks coroutines run by a component: when each kind of wait resumes, how nested routines hand
 * control back, and what ends a routine early. The Runner's routines note what they did with the
 * frame number, so a test starts one, steps the engine and compares the notes with the expected
 * frames. The first part of a routine runs inside StartCoroutine and the rest inside later engine
 * steps. Engine::RunningRoutineCount shows whether anything is still waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;

// Each routine writes what it did, with the frame, into steps.
class Runner : public engine::Component {
public:
    std::vector<std::string> steps;
    // Read by the conditions in Until and While, so setting it lets both go on.
    bool flag = false;
    // Set by the test once StartCoroutine has returned, so a routine can use it only after its
    // first wait.
    RoutineHandle self;

    // Gives entries such as "begin@0", the text and the frame in which it was noted.
    void Note(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::FrameCount())); }

    // Started in frame 0 with n = 2 this notes begin@0, frame@1 and frame@2, and ends in the same
    // resume as the last note.
    Routine NextFrames(int n) {
        Note("begin");
        for (int i = 0; i < n; ++i) {
            co_await engine::NextFrame{};
            Note("frame");
        }
    }
    Routine Seconds(double s) {
        Note("begin");
        co_await engine::WaitForSeconds{s};
        Note("end");
    }
    Routine Realtime(double s) {
        co_await engine::WaitForSecondsRealtime{s};
        Note("end");
    }
    Routine Fixed() {
        co_await engine::WaitForFixedUpdate{};
        Note(Time::InFixedStep() ? "fixed" : "not fixed");
    }
    Routine Until() {
        // The condition reads the flag through this, so the component has to be alive whenever the
        // wait is checked.
        co_await engine::WaitUntil{[this] { return flag; }};
        Note("until");
    }
    Routine While() {
        // Negated, so this wait ends on the same change of the flag as Until's.
        co_await engine::WaitWhile{[this] { return !flag; }};
        Note("while");
    }
    Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        Note("end of frame");
    }
    Routine Inner() {
        Note("inner begin");
        co_await engine::NextFrame{};
        Note("inner end");
    }
    Routine Outer() {
        Note("outer begin");
        // Awaiting a routine starts it at once, and this one goes on in the frame in which the
        // inner one ends, without a frame in between.
        co_await Inner();
        Note("outer after inner");
        co_await engine::NextFrame{};
        Note("outer end");
    }
    Routine InstantInner() {
        Note("instant");
        // Makes the function a coroutine although it has no wait. Without any co_ keyword it would
        // be an ordinary function that returns no Routine.
        co_return;
    }
    Routine OuterOfInstant() {
        co_await InstantInner();
        Note("after instant");
    }
    Routine StopsItself() {
        Note("begin");
        co_await engine::NextFrame{};
        // Stopping the running routine does not cut it off here. It runs on to the next co_await
        // and is not resumed from there.
        StopCoroutine(self);
        Note("still runs to its next wait");
        co_await engine::NextFrame{};
        Note("never");
    }
    Routine StopsAll() {
        co_await engine::NextFrame{};
        StopAllCoroutines();
        co_await engine::NextFrame{};
        Note("never");
    }
    // Has no end of its own, so a test that sees it finish knows that something stopped it.
    Routine Forever() {
        for (;;) {
            co_await engine::NextFrame{};
            Note("tick");
        }
    }
};

class RoutineTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::Create("runner");
        runner = go->AddComponent<Runner>();
    }
    // An engine reset destroys what these point to. Tests that call Engine::Reset create both
    // again before using them.
    engine::GameObject* go = nullptr;
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartCoroutine) {
    RoutineHandle h = runner->StartCoroutine(runner->NextFrames(2));
    EXPECT_TRUE(h);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin@0"}));
    // One step more than the routine needs, so the list also shows that nothing is noted after its
    // end.
    Engine::Step(3);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin@0", "frame@1", "frame@2"}));
    EXPECT_EQ(Engine::RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatEndsAtOnceGivesNoHandle) {
    RoutineHandle h = runner->StartCoroutine(runner->InstantInner());
    // The routine was over before StartCoroutine returned, so there is nothing left to stop and
    // the handle tests false.
    EXPECT_FALSE(h);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"instant@0"}));
    EXPECT_EQ(Engine::RunningRoutineCount(), 0u);
}

// At 60 frames a second 0.5 seconds is 30 frames, and a zero delay still waits one. As a double
// 0.3f is slightly more than 0.3, while 18 frames make 0.3, so a strict comparison would resume at
// frame 19 instead of 18.
TEST_F(RoutineTest, WaitForSecondsResumesOnTheFrameItsTimeIsReached) {
    struct Case {
        double seconds;
        int64_t frame;
    };
    // 60 fps; float delays (authored fields) included.
    for (const Case& c : {Case{0.5, 30}, Case{0.0, 1}, Case{1.0, 60}, Case{static_cast<double>(0.3f), 18}}) {
        runner->steps.clear();
        Engine::Reset();
        go = engine::GameObject::Create("runner");
        runner = go->AddComponent<Runner>();
        runner->StartCoroutine(runner->Seconds(c.seconds));
        // Stops one frame short of the expected one, where only the begin note may exist. For the
        // zero delay this is no step at all.
        Engine::Step(static_cast<int>(c.frame) - 1);
        EXPECT_EQ(runner->steps.size(), 1u) << c.seconds;
        Engine::Step();
        EXPECT_EQ(runner->steps.back(), "end@" + std::to_string(c.frame)) << c.seconds;
    }
}

TEST_F(RoutineTest, ScaledWaitHoldsAtTimeScaleZeroRealtimeWaitDoesNot) {
    Time::SetTimeScale(0.0f);
    runner->StartCoroutine(runner->Seconds(0.5));
    runner->StartCoroutine(runner->Realtime(0.5));
    Engine::Step(100);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin@0", "end@30"}));
    Time::SetTimeScale(1.0f);
    Engine::Step(30);
    // The scaled wait gained nothing in the 100 frozen frames and needs its full 30 afterwards:
    // 100 + 30 = 130.
    EXPECT_EQ(runner->steps.back(), "end@130");
}

TEST_F(RoutineTest, WaitForFixedUpdateResumesInsideTheNextFixedStep) {
    Engine::SetFrameTime(0.01);  // a fixed step every second frame
    runner->StartCoroutine(runner->Fixed());
    Engine::Step(3);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"fixed@2"}));
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileCheckFromTheNextFrame) {
    runner->flag = true;  // already true: still waits one frame
    runner->StartCoroutine(runner->Until());
    EXPECT_TRUE(runner->steps.empty());
    Engine::Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"until@1"}));

    runner->flag = false;
    runner->steps.clear();
    runner->StartCoroutine(runner->Until());
    runner->StartCoroutine(runner->While());
    Engine::Step(5);
    EXPECT_TRUE(runner->steps.empty());
    runner->flag = true;
    Engine::Step();
    // The first part ended in frame 1 and five steps with the flag down lead to frame 6, so the
    // next step is frame 7. The notes come in start order.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"until@7", "while@7"}));
}

TEST_F(RoutineTest, WaitForEndOfFrameResumesInTheSameFrame) {
    Engine::Step();
    struct Starter : engine::Component {
        Runner* r = nullptr;
        void Update() override {
            // Starts the routine from inside a frame. By the next Update the note has been
            // written, so the check keeps a second routine from starting.
            if (r && r->steps.empty()) r->StartCoroutine(r->EndOfFrame());
        }
    };
    go->AddComponent<Starter>()->r = runner;
    Engine::Step(2);  // Start runs in frame 2, the first Update too
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"end of frame@2"}));
}

TEST_F(RoutineTest, NestedRoutineRunsItsFirstStepAtOnceAndResumesTheParent) {
    runner->StartCoroutine(runner->Outer());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer begin@0", "inner begin@0"}));
    Engine::Step(2);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer begin@0", "inner begin@0", "inner end@1",
                                                       "outer after inner@1", "outer end@2"}));

    runner->steps.clear();
    runner->StartCoroutine(runner->OuterOfInstant());
    // No step has run since frame 2, so both notes carry it: an inner routine that ends at once
    // lets the parent go on within StartCoroutine.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"instant@2", "after instant@2"}));
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
    RoutineHandle a = runner->StartCoroutine(runner->Forever());
    runner->StartCoroutine(runner->NextFrames(3));
    Engine::Step();
    runner->StopCoroutine(a);
    runner->steps.clear();
    Engine::Step(2);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"frame@2", "frame@3"}));
}

TEST_F(RoutineTest, StopCoroutineOfAnotherComponentsHandleDoesNothing) {
    auto* other = go->AddComponent<Runner>();
    RoutineHandle h = runner->StartCoroutine(runner->Forever());
    // Both components sit on the same object, so a routine belongs to the component that started
    // it and not to the object.
    other->StopCoroutine(h);
    Engine::Step(2);
    EXPECT_EQ(runner->steps.size(), 2u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfRunsToItsNextWaitOnly) {
    runner->self = runner->StartCoroutine(runner->StopsItself());
    Engine::Step(4);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin@0", "still runs to its next wait@1"}));
    EXPECT_EQ(Engine::RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopAllCoroutinesFromInsideARoutine) {
    runner->StartCoroutine(runner->StopsAll());
    runner->StartCoroutine(runner->Forever());
    Engine::Step(4);
    EXPECT_EQ(Engine::RunningRoutineCount(), 0u);
    EXPECT_TRUE(runner->steps.empty());  // routines resume in start order: Forever never ticked
}

TEST_F(RoutineTest, DisablingTheComponentOrTheObjectEndsItsRoutines) {
    struct Case {
        const char* name;
        // The lambdas capture nothing and take the object and runner as arguments, because both
        // are created anew for each case.
        void (*off)(engine::GameObject*, Runner*);
    };
    const Case cases[] = {
        {"disable component", [](engine::GameObject*, Runner* r) { r->SetEnabled(false); }},
        {"deactivate object", [](engine::GameObject* g, Runner*) { g->SetActive(false); }},
        {"destroy", [](engine::GameObject* g, Runner*) { engine::Destroy(g); }},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        go = engine::GameObject::Create("runner");
        runner = go->AddComponent<Runner>();
        runner->StartCoroutine(runner->Forever());
        Engine::Step();
        c.off(go, runner);
        Engine::Step(3);
        EXPECT_EQ(Engine::RunningRoutineCount(), 0u) << c.name;
    }
}

TEST_F(RoutineTest, ReEnablingDoesNotResumeAStoppedRoutine) {
    runner->StartCoroutine(runner->Forever());
    runner->SetEnabled(false);
    runner->SetEnabled(true);
    Engine::Step(3);
    // No step ran before the switch, so any note here would be a tick from a resumed routine.
    EXPECT_TRUE(runner->steps.empty());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectWarnsAndRunsNothing) {
    go->SetActive(false);
    engine::LogCapture cap;
    RoutineHandle h = runner->StartCoroutine(runner->NextFrames(1));
    EXPECT_FALSE(h);
    // Calling NextFrames only creates the routine. Its body would have noted "begin", so the empty
    // list shows that not even the first step ran.
    EXPECT_TRUE(runner->steps.empty());
    EXPECT_TRUE(cap.Has(engine::LogLevel::Warning, "Routine couldn't be started because the object is inactive"));
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnObjectStopsSafely) {
    struct SelfDestroyer : engine::Component {
        int after = 0;
        Routine Run() {
            co_await engine::NextFrame{};
            // Destroys the component whose routine is running. The body still runs to its next
            // co_await, so no member may be used between here and there.
            engine::DestroyImmediate(GetGameObject());
            co_await engine::NextFrame{};
            ++after;
        }
    };
    auto* g = engine::GameObject::Create("self");
    g->AddComponent<SelfDestroyer>();
    auto* s = g->GetComponent<SelfDestroyer>();
    s->StartCoroutine(s->Run());
    Engine::Step(3);
    EXPECT_EQ(Engine::RunningRoutineCount(), 0u);
}

}  // namespace
