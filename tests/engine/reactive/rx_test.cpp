#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/reactive/rx.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Disposable;
using engine::Engine;
using engine::Rx;
using engine::Time;

class RxTest : public kitchen::testing::EngineTest {
protected:
    // Steps until the flag is set; returns the frame it was set in, or -1.
    static int64_t FrameWhen(const bool& flag, int maxFrames = 1000) {
        for (int i = 0; i < maxFrames && !flag; ++i) Engine::Step();
        return flag ? Time::FrameCount() : -1;
    }
};

TEST_F(RxTest, TimerFiresAfterItsScaledSecondsAt60Fps) {
    struct Case {
        double seconds;
        int64_t frame;
    };
    // Float delays (authored fields) land on the frame their decimal value names.
    for (const Case& c : {Case{0.5, 30}, Case{1.0, 60}, Case{static_cast<double>(0.3f), 18},
                          Case{static_cast<double>(0.1f), 6}}) {
        Engine::Reset();
        bool fired = false;
        Rx::Timer(c.seconds).Subscribe([&] { fired = true; });
        EXPECT_EQ(FrameWhen(fired), c.frame) << c.seconds;
    }
}

TEST_F(RxTest, TimerCountsFromItsSubscription) {
    Engine::Step(10);
    bool fired = false;
    Rx::Timer(0.5).Subscribe([&] { fired = true; });
    EXPECT_EQ(FrameWhen(fired), 40);
}

TEST_F(RxTest, ScaledTimerHoldsAtTimeScaleZeroAndRealtimeOneDoesNot) {
    Time::SetTimeScale(0.0f);
    bool scaled = false, realtime = false;
    Rx::Timer(0.5).Subscribe([&] { scaled = true; });
    Rx::TimerRealtime(0.5).Subscribe([&] { realtime = true; });
    EXPECT_EQ(FrameWhen(realtime), 30);
    Engine::Step(100);
    EXPECT_FALSE(scaled);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(FrameWhen(scaled), 160);
}

TEST_F(RxTest, HalfTimeScaleDoublesTheWait) {
    Time::SetTimeScale(0.5f);
    bool fired = false;
    Rx::Timer(0.5).Subscribe([&] { fired = true; });
    EXPECT_EQ(FrameWhen(fired), 60);
}

TEST_F(RxTest, ZeroDelayFiresInTheNextFrameNeverInsideTheCall) {
    for (double delay : {0.0, -1.0}) {
        Engine::Reset();
        bool fired = false;
        Rx::Timer(delay).Subscribe([&] { fired = true; });
        EXPECT_FALSE(fired);
        Engine::Step();
        EXPECT_TRUE(fired) << delay;
    }
}

TEST_F(RxTest, TimerScheduledWhileTimersFireWaitsForTheNextFrame) {
    std::vector<int64_t> frames;
    Rx::NextFrame().Subscribe([&] {
        frames.push_back(Time::FrameCount());
        Rx::Timer(0).Subscribe([&] { frames.push_back(Time::FrameCount()); });
    });
    Engine::Step(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

TEST_F(RxTest, TimerFrameAndNextFrameCountFrames) {
    struct Case {
        int frames;
        int64_t firesAt;
    };
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{0, 1}}) {
        Engine::Reset();
        bool fired = false;
        Rx::TimerFrame(c.frames).Subscribe([&] { fired = true; });
        EXPECT_EQ(FrameWhen(fired), c.firesAt) << c.frames;
    }
    Engine::Reset();
    Time::SetTimeScale(0.0f);  // frames do not depend on the time scale
    bool next = false;
    Rx::NextFrame().Subscribe([&] { next = true; });
    Engine::Step();
    EXPECT_TRUE(next);
}

TEST_F(RxTest, DisposedTimerNeverFires) {
    bool fired = false;
    Disposable d = Rx::Timer(0.1).Subscribe([&] { fired = true; });
    Engine::Step(3);
    d.Dispose();
    Engine::Step(60);
    EXPECT_FALSE(fired);
    EXPECT_EQ(Rx::PendingCount(), 0u);
}

TEST_F(RxTest, TimerDisposedByAnEarlierOneInTheSameFrameDoesNotFire) {
    bool second = false;
    Disposable later;
    Rx::Timer(0.5).Subscribe([&] { later.Dispose(); });
    later = Rx::Timer(0.5).Subscribe([&] { second = true; });
    Engine::Step(40);
    EXPECT_FALSE(second);
}

class Owner : public engine::Component {
public:
    int fired = 0;
    void Arm(double seconds) {
        Rx::Timer(seconds).Subscribe([this] { ++fired; }).AddTo(this);
    }
};

TEST_F(RxTest, TimerBoundToAnOwnerEndsWhenTheOwnerDies) {
    auto* go = engine::GameObject::Create("owner");
    go->AddComponent<Owner>()->Arm(0.5);
    Engine::Step(10);
    engine::Destroy(go);
    Engine::Step();
    EXPECT_EQ(Rx::PendingCount(), 0u);
    Engine::Step(60);  // a live timer would touch the freed component here
}

TEST_F(RxTest, TimerBoundToALiveOwnerFires) {
    auto* go = engine::GameObject::Create("owner");
    auto* owner = go->AddComponent<Owner>();
    owner->Arm(0.5);
    Engine::Step(30);
    EXPECT_EQ(owner->fired, 1);
    Engine::Step(60);
    EXPECT_EQ(owner->fired, 1);
}

TEST_F(RxTest, IntervalTicksEveryPeriodFromOnePeriodAfterTheStart) {
    std::vector<int64_t> frames;
    std::vector<int64_t> ticks;
    Rx::Interval(0.25).Subscribe([&](const int64_t& tick) {
        frames.push_back(Time::FrameCount());
        ticks.push_back(tick);
    });
    Engine::Step(61);
    EXPECT_EQ(frames, (std::vector<int64_t>{15, 30, 45, 60}));
    EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2, 3}));
}

TEST_F(RxTest, IntervalShorterThanAFrameTicksOncePerFrame) {
    int ticks = 0;
    Rx::Interval(0.0).Subscribe([&] { ++ticks; });
    Engine::Step(5);
    EXPECT_EQ(ticks, 5);
}

TEST_F(RxTest, EveryUpdateTicksFromTheNextFrameAndStopsWhenDisposedFromInside) {
    std::vector<int64_t> ticks;
    Disposable d;
    d = Rx::EveryUpdate().Subscribe([&](const int64_t& tick) {
        ticks.push_back(tick);
        if (tick == 2) d.Dispose();
    });
    EXPECT_TRUE(ticks.empty());
    Engine::Step(6);
    EXPECT_EQ(ticks, (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(RxTest, EveryFixedUpdateLimitedToTwoTicks) {
    Engine::SetFrameTime(0.02);
    std::vector<int64_t> fixedSteps;
    Rx::EveryFixedUpdate().Take(2).Subscribe([&] {
        EXPECT_TRUE(Time::InFixedStep());
        fixedSteps.push_back(Time::FrameCount());
    });
    Engine::Step(5);
    EXPECT_EQ(fixedSteps, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(Rx::PendingCount(), 0u);
}

TEST_F(RxTest, EveryFixedUpdateFiresOncePerFixedStep) {
    Engine::SetFrameTime(0.05);  // 2 or 3 fixed steps per frame
    int ticks = 0;
    Rx::EveryFixedUpdate().Subscribe([&] { ++ticks; });
    Engine::Step(4);  // 0.2 s of fixed steps of 0.02 s
    EXPECT_EQ(ticks, 10);
}

std::vector<std::string> g_order;

class PhaseProbe : public engine::Component {
protected:
    void Update() override { g_order.push_back("Update"); }
    void LateUpdate() override { g_order.push_back("LateUpdate"); }
};

TEST_F(RxTest, StreamsFireAfterUpdatesAndLateStreamsAfterLateUpdates) {
    g_order.clear();
    engine::Engine::SetFrameTime(0.001);  // no fixed step in the first frames
    engine::GameObject::Create("probe")->AddComponent<PhaseProbe>();
    Rx::EveryLateUpdate().Subscribe([] { g_order.push_back("late stream"); });
    Rx::EveryUpdate().Subscribe([] { g_order.push_back("update stream"); });
    Rx::NextFrame().Subscribe([] { g_order.push_back("next frame"); });
    Engine::Step();
    EXPECT_EQ(g_order, (std::vector<std::string>{"Update", "update stream", "next frame", "LateUpdate",
                                                 "late stream"}));
}

TEST_F(RxTest, ResetDropsEverything) {
    bool fired = false;
    Disposable d = Rx::Timer(0.1).Subscribe([&] { fired = true; });
    Rx::EveryUpdate().Subscribe([&] { fired = true; });
    Engine::Reset();
    EXPECT_EQ(Rx::PendingCount(), 0u);
    Engine::Step(20);
    EXPECT_FALSE(fired);
    d.Dispose();  // harmless after the reset
}

TEST_F(RxTest, EachSubscriptionOfATimerHasItsOwnClock) {
    auto timer = Rx::Timer(0.5);
    std::vector<int64_t> frames;
    timer.Subscribe([&] { frames.push_back(Time::FrameCount()); });
    Engine::Step(15);
    timer.Subscribe([&] { frames.push_back(Time::FrameCount()); });
    Engine::Step(60);
    EXPECT_EQ(frames, (std::vector<int64_t>{30, 45}));
}

}  // namespace
