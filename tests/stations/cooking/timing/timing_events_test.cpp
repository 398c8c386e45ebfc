/*
 * Drives the two release timers by hand with fixed time steps and checks which window state they
 * report. Helper functions build the descriptions from plain seconds; an event takes one through
 * Initialize and then moves by the deltas given to Update or UpdatePingPong. The step tables list
 * absolute times, so each loop passes the difference from the row before. Recorder serves where
 * the order of announced states matters, since the state property shows just the last one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stations/cooking/timing/multi_release_in_time_event.h"
#include "stations/cooking/timing/release_in_time_event.h"

namespace kitchen {
namespace {

using State = ReleaseInTimeEvent::State;
using MultiState = MultiReleaseInTimeEvent::State;
using Move = MultiReleaseInTimeEventDesc::AnimationType;

// Takes both windows as start and end in seconds, whereas the description stores a start and a
// length: 0.5 to 1.5 becomes delay 0.5, duration 1.0. The straight curve keeps progress equal to
// time divided by duration.
ReleaseInTimeEventDesc Desc(float duration, float correctFrom, float correctTo, float perfectFrom, float perfectTo) {
    ReleaseInTimeEventDesc desc;
    desc.generalDuration = duration;
    desc.correctTimeDelay = correctFrom;
    desc.correctTimeDuration = correctTo - correctFrom;
    desc.perfectTimeDelay = perfectFrom;
    desc.perfectTimeDuration = perfectTo - perfectFrom;
    desc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    return desc;
}

// A curve that rises to 1 at half time and falls back to 0: at its end the
// progress lies before a correct window at 0.4..0.5 of the time.
ReleaseInTimeEventDesc Falling() {
    ReleaseInTimeEventDesc desc = Desc(2.0f, 0.8f, 1.0f, 0.8f, 0.9f);
    desc.timerCurve = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    return desc;
}

// Every state the event announces, in order.
struct Recorder {
    std::vector<State> seen;
    void Watch(ReleaseInTimeEvent& e) {
        // Only changes after this call are recorded, not the state held at the time. The handler
        // keeps this recorder's address, so the recorder must stay in place while the event still
        // moves.
        e.CurrentState().SubscribeChanges([this](State s) { seen.push_back(s); });
    }
};

TEST(ReleaseInTimeEventTest, TheOneWayTimerWalksThroughTheWindows) {
    const ReleaseInTimeEventDesc desc = Desc(2.0f, 0.5f, 1.5f, 1.0f, 1.4f);
    struct Step {
        float at;
        State state;
    };
    // Over 2 s the correct window is 0.25 to 0.75 of the progress and the perfect one 0.5 to 0.7.
    // So 1.2 s gives 0.6, perfect, and 1.45 s gives 0.725, merely correct again. Before the first
    // window the state is still None.
    const Step steps[] = {{0.4f, State::None},          {0.6f, State::InCorrectTime}, {1.2f, State::PerfectTime},
                          {1.45f, State::InCorrectTime}, {1.6f, State::OutCorrectTime}};
    ReleaseInTimeEvent event;
    event.Initialize(&desc);
    float now = 0.0f;
    for (const Step& step : steps) {
        event.Update(step.at - now);
        now = step.at;
        EXPECT_EQ(event.CurrentState().Value(), step.state) << "at " << step.at << " s";
        EXPECT_NEAR(event.RelativeProgress().Value(), step.at / 2.0f, 1e-5f);
    }
    Recorder recorder;
    recorder.Watch(event);
    event.Update(0.4f);
    EXPECT_EQ(recorder.seen, (std::vector<State>{State::CompleteFilling, State::OutCorrectTime}))
        << "the end is announced, then replaced by the window it lies past";
}

TEST(ReleaseInTimeEventTest, BoundsAreClosedPerfectWinsAndAJumpClampsAtTheEnd) {
    struct Case {
        const char* what;
        ReleaseInTimeEventDesc desc;
        float step;
        std::vector<State> announced;
        float progress;
    };
    // Each row is a single step from zero. A correct window of 1 to 3 s is 0.5 to 1.5 relative, so
    // the end at 1.0 still lies in it. In the falling row the progress is 1 although the curve is
    // back at 0: RelativeProgress is the share of time, while the windows are judged by the curve.
    const Case cases[] = {
        {"on the correct start", Desc(2.0f, 0.5f, 1.5f, 1.8f, 1.9f), 0.5f, {State::InCorrectTime}, 0.25f},
        {"on the correct end", Desc(2.0f, 0.5f, 1.5f, 1.8f, 1.9f), 1.5f, {State::InCorrectTime}, 0.75f},
        {"where both windows hold", Desc(2.0f, 0.5f, 1.5f, 1.0f, 1.4f), 1.2f, {State::PerfectTime}, 0.6f},
        {"a correct window past the end", Desc(2.0f, 1.0f, 3.0f, 0.0f, 0.1f), 2.0f,
         {State::CompleteFilling, State::InCorrectTime}, 1.0f},
        {"a step far past the end", Desc(2.0f, 0.5f, 1.5f, 1.0f, 1.4f), 9.0f,
         {State::CompleteFilling, State::OutCorrectTime}, 1.0f},
        {"an end before the correct window", Falling(), 2.5f, {State::CompleteFilling}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReleaseInTimeEvent event;
        event.Initialize(&c.desc);
        Recorder recorder;
        recorder.Watch(event);
        event.Update(c.step);
        EXPECT_EQ(recorder.seen, c.announced);
        EXPECT_FLOAT_EQ(event.RelativeProgress().Value(), c.progress);
    }
}

TEST(ReleaseInTimeEventTest, OnceCompletedBeforeAnyWindowLaterStepsDoNothing) {
    // The falling curve ends at 0, before the window at 0.4, so nothing replaces CompleteFilling;
    // the extra second must then leave the timer at 2 instead of 3.
    const ReleaseInTimeEventDesc desc = Falling();
    ReleaseInTimeEvent event;
    event.Initialize(&desc);
    event.Update(2.0f);
    event.Update(1.0f);
    EXPECT_FLOAT_EQ(event.Timer(), 2.0f);
    EXPECT_EQ(event.CurrentState().Value(), State::CompleteFilling);
}

TEST(ReleaseInTimeEventTest, PingPongSwingsBackAndForthAndNeverCompletes) {
    const ReleaseInTimeEventDesc desc = Desc(1.0f, 0.5f, 0.7f, 0.6f, 0.65f);
    ReleaseInTimeEvent event;
    event.Initialize(&desc);
    Recorder recorder;
    recorder.Watch(event);
    struct Step {
        float at;
        float progress;
        State state;
    };
    // Every second leg runs backwards: 1.25 s gives 1 - 0.25 = 0.75, and 1.38 s gives 0.62, inside
    // the perfect window. The last row steps 2.75 s at once over several turns and lands on the
    // far end. Unlike with the one-way timer, a place before the window counts as OutCorrectTime,
    // not None.
    const Step steps[] = {{0.25f, 0.25f, State::OutCorrectTime},
                          {0.55f, 0.55f, State::InCorrectTime},
                          {1.25f, 0.75f, State::OutCorrectTime},
                          {1.38f, 0.62f, State::PerfectTime},
                          {2.25f, 0.25f, State::OutCorrectTime},
                          {5.0f, 1.0f, State::OutCorrectTime}};
    float now = 0.0f;
    for (const Step& step : steps) {
        event.UpdatePingPong(step.at - now);
        now = step.at;
        EXPECT_NEAR(event.RelativeProgress().Value(), step.progress, 1e-4f) << "at " << step.at;
        EXPECT_EQ(event.CurrentState().Value(), step.state) << "at " << step.at;
    }
    for (State s : recorder.seen) EXPECT_TRUE(s != State::None && s != State::CompleteFilling);
}

TEST(ReleaseInTimeEventTest, TheDefaultCurveEasesWithFlatEndsAndTheCurvedBoundsFollowIt) {
    ReleaseInTimeEventDesc desc;
    EXPECT_FLOAT_EQ(desc.timerCurve.Evaluate(0.5f), 0.5f);
    // The eased curve is 3t^2 - 2t^3, which at 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(desc.timerCurve.Evaluate(0.25f), 3 * 0.0625f - 2 * 0.015625f, 1e-4f);
    EXPECT_FLOAT_EQ(desc.timerCurve.Evaluate(2.0f), 1.0f) << "holds its end value";
    desc.generalDuration = 4.0f;
    desc.correctTimeDelay = 1.0f;
    desc.correctTimeDuration = 2.0f;
    ReleaseInTimeEvent event;
    event.Initialize(&desc);
    EXPECT_FLOAT_EQ(event.RelativeCorrectTimeDelay(), 0.25f);
    EXPECT_FLOAT_EQ(event.RelativeCorrectTimeDuration(), 0.75f) << "the window's end, not its length";
    EXPECT_NEAR(event.RelativeCurvedCorrectTimeDelay(), desc.timerCurve.Evaluate(0.25f), 1e-6f);
    // No perfect window is set above, so this reads the description's defaults, whose window ends
    // at 1.4 s.
    EXPECT_FLOAT_EQ(event.RelativePerfectTimeDuration(), 1.4f / 4.0f);
}

MultiReleaseInTimeEventDesc MultiDesc(std::vector<MultiReleaseInTimeEventDesc::Event> windows) {
    MultiReleaseInTimeEventDesc desc;
    desc.generalDuration = 4.0f;
    desc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    desc.events = std::move(windows);
    return desc;
}

TEST(MultiReleaseInTimeEventTest, FourSecondsWithTwoWindows) {
    const MultiReleaseInTimeEventDesc desc =
        MultiDesc({{1.0f, 0.5f, {Move::Toss}}, {2.5f, 0.5f, {Move::SwipeLeft}}});
    MultiReleaseInTimeEvent event;
    event.Initialize(&desc);
    struct Step {
        float at;
        MultiState state;
    };
    // The windows are 1.0 to 1.5 s and 2.5 to 3.0 s. At the end the state stays CompleteFilling;
    // no window state replaces it as in the single event.
    const Step steps[] = {{0.5f, MultiState::OutCorrectTime}, {1.2f, MultiState::InCorrectTime},
                          {2.0f, MultiState::OutCorrectTime}, {2.8f, MultiState::InCorrectTime},
                          {4.0f, MultiState::CompleteFilling}};
    float now = 0.0f;
    for (const Step& step : steps) {
        event.Update(step.at - now);
        now = step.at;
        EXPECT_EQ(event.CurrentState().Value(), step.state) << "at " << step.at;
    }
    event.Update(1.0f);
    EXPECT_FLOAT_EQ(event.Timer(), 4.0f) << "the end is final";

    MultiReleaseInTimeEvent::EventTime found;
    bool last = false;
    // The lookup goes by the progress passed in, not by the finished timer: 0.7 of 4 s is 2.8 s,
    // in the second window. 0.25 is exactly the start of the first one, and a miss at 0.5 sets the
    // id back to -1.
    ASSERT_TRUE(event.TryGetQuickTimeEventDesc(0.7f, found, last));
    EXPECT_EQ(found.id, 1);
    EXPECT_TRUE(last);
    EXPECT_EQ(found.quickTimeEventType, Move::SwipeLeft);
    ASSERT_TRUE(event.TryGetQuickTimeEventDesc(0.25f, found, last)) << "closed bounds";
    EXPECT_EQ(found.id, 0);
    EXPECT_FALSE(last);
    EXPECT_FALSE(event.TryGetQuickTimeEventDesc(0.5f, found, last));
    EXPECT_EQ(found.id, -1);
}

TEST(MultiReleaseInTimeEventTest, OverlapsGiveTheEarlierWindowAndNoWindowsNeverHit) {
    // The windows 1.0 to 3.0 s and 0.5 to 2.5 s both hold 2.0 s, which is progress 0.5. Earlier
    // means earlier in the list: index 0 wins although it opens later.
    const MultiReleaseInTimeEventDesc overlapping =
        MultiDesc({{1.0f, 2.0f, {Move::SwipeRight}}, {0.5f, 2.0f, {}}});
    MultiReleaseInTimeEvent event;
    event.Initialize(&overlapping);
    MultiReleaseInTimeEvent::EventTime found;
    bool last = false;
    ASSERT_TRUE(event.TryGetQuickTimeEventDesc(0.5f, found, last));
    EXPECT_EQ(found.id, 0);
    const auto times = event.EventsTimes();
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[1].quickTimeEventType, Move::Toss) << "a window without moves asks for a toss";

    const MultiReleaseInTimeEventDesc empty = MultiDesc({});
    MultiReleaseInTimeEvent none;
    none.Initialize(&empty);
    none.Update(1.0f);
    EXPECT_EQ(none.CurrentState().Value(), MultiState::OutCorrectTime);
}

}  // namespace
}  // namespace kitchen
