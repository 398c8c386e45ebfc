/*
 * Steps the heat timer by hand, with no pan, level or engine clock. After Initialize, a call to
 * IncreaseProgress or DecreaseProgress moves the heat, settles which zone it is in and adds the
 * step to that zone's time. The first zone time to reach its condition completes the timer, and
 * later calls change nothing. The tests follow a full climb, the exact zone bounds, and times
 * gathered over several visits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "stations/cooking/frying_pan/pan_controller_strategy5_timer.h"

namespace kitchen {
namespace {

using State = PanControllerStrategy5Timer::State;
using Complete = PanControllerStrategy5Timer::CompleteState;
constexpr float kFrame = 1.0f / 60.0f;

// The default correct zone spans 1..2 and the perfect zone 1.2..1.8. A steady climb spends 0.6 s
// in the perfect zone and 0.2 s on either side of it, 0.4 s correct in all. Both fall short of 1
// s, so the heat burns after 1 s above 2.
TEST(PanControllerStrategy5TimerTest, HeldFromRestTheDefaultHeatPassesThePerfectZoneAndBurns) {
    PanControllerStrategy5Timer timer;
    timer.Initialize(PanControllerStrategy5TimerDesc{});
    std::vector<std::pair<State, float>> entered;  // each zone and when it began
    // The callback runs inside the step, before now has advanced, so it stores zero as a
    // placeholder and the loop fills in the time afterwards. Only the newest entry is filled,
    // which relies on at most one zone change per step.
    timer.CurrentState().SubscribeChanges([&](State s) { entered.emplace_back(s, 0.0f); });
    float now = 0.0f;
    while (!timer.IsCompleted() && now < 10.0f) {
        timer.IncreaseProgress(kFrame);
        now += kFrame;
        if (!entered.empty() && entered.back().second == 0.0f) entered.back().second = now;
    }
    EXPECT_NEAR(timer.CurrentSpeed(), 1.0f, 1e-3f) << "the speed has reached its target";
    ASSERT_GE(entered.size(), 4u);
    EXPECT_EQ(entered[0].first, State::Idle);
    EXPECT_EQ(entered[1].first, State::InCorrectSpace);
    // The speed builds up from rest, so the heat reaches 1 a little later than one second.
    EXPECT_GT(entered[1].second, 1.0f);
    EXPECT_LT(entered[1].second, 1.25f) << "a little over 1 s";
    EXPECT_EQ(entered[2].first, State::InPerfectSpace);
    EXPECT_NEAR(entered[2].second - entered[1].second, 0.2f, 0.03f);
    EXPECT_EQ(entered[3].first, State::InCorrectSpace);
    EXPECT_EQ(timer.CurrentCompleteState().Value(), Complete::IncorrectComplete);
    EXPECT_NEAR(timer.PerfectSpaceTimer(), 0.6f, 0.03f) << "short of its 1 s condition";
    EXPECT_NEAR(timer.CorrectSpaceTimer(), 0.4f, 0.03f);
    EXPECT_NEAR(timer.OutCorrectSpaceTimer(), 1.0f, kFrame);
    const float heat = timer.Progress();
    // Steps of a whole second would move the heat visibly if completion did not freeze it.
    timer.IncreaseProgress(1.0f);
    timer.DecreaseProgress(1.0f);
    EXPECT_FLOAT_EQ(timer.Progress(), heat) << "after completion nothing changes";
}

TEST(PanControllerStrategy5TimerTest, ZonesAreOpenAndTheCorrectZonesBoundsCountAsOverheated) {
    // With an instant speed of 1 a step of d seconds lands the heat at d on a scale of 3.
    PanControllerStrategy5TimerDesc desc;
    desc.increaseSpeedDamping = 1e6f;
    // Conditions of 100 s cannot be met by one step, so the zone is judged without a completion
    // getting in the way.
    desc.correctConditionDuration = desc.perfectConditionDuration = desc.incorrectConditionDuration = 100.0f;
    desc.perfectTimeDelay = 1.25f;
    desc.perfectTimeDuration = 0.5f;
    // The heats are multiples of 1/8, which floats hold exactly, so the bounds are truly hit. With
    // the perfect zone at 1.25..1.75, heat 1.25 still counts as correct, and 1.0, the lower bound
    // of the correct zone, is already outside while 0.5 is idle.
    const struct {
        float heat;
        State zone;
    } cases[] = {{0.5f, State::Idle},           {1.0f, State::OutCorrectSpace}, {1.125f, State::InCorrectSpace},
                 {1.25f, State::InCorrectSpace}, {1.5f, State::InPerfectSpace}, {1.75f, State::InCorrectSpace},
                 {2.0f, State::OutCorrectSpace}, {2.875f, State::OutCorrectSpace}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heat);
        // Progress accumulates, so a fresh timer is needed for each heat.
        PanControllerStrategy5Timer timer;
        timer.Initialize(desc);
        timer.IncreaseProgress(c.heat);
        EXPECT_FLOAT_EQ(timer.Progress(), c.heat);
        EXPECT_EQ(timer.CurrentState().Value(), c.zone);
    }
}

TEST(PanControllerStrategy5TimerTest, ZoneTimesAddUpOverTheStageAndTheFirstConditionMetDecides) {
    // Held up to the middle of the perfect zone and kept there by holding and lifting in turn.
    PanControllerStrategy5Timer timer;
    // The middle of the default perfect zone is 1.5. Swinging around it gathers the full second
    // there, while the correct zone only gets its 0.2 s between 1.0 and 1.2.
    timer.Initialize(PanControllerStrategy5TimerDesc{});
    for (int frame = 0; frame < 600 && !timer.IsCompleted(); ++frame) {
        if (timer.Progress() < 1.5f)
            timer.IncreaseProgress(kFrame);
        else
            timer.DecreaseProgress(kFrame);
    }
    EXPECT_EQ(timer.CurrentCompleteState().Value(), Complete::PerfectComplete);
    EXPECT_NEAR(timer.PerfectSpaceTimer(), 1.0f, kFrame);
    EXPECT_NEAR(timer.CorrectSpaceTimer(), 0.2f, 0.05f) << "only the way up through the correct band";

    // Leaving a zone keeps its time: two visits of less than its second complete as correct.
    PanControllerStrategy5TimerDesc far;
    // With the perfect zone at 1.9..1.95, one climb through 1.0..1.9 gives about 0.9 s of correct
    // time, short of the 1 s needed. Completing below 1.9 therefore proves that the first visit's
    // time was kept.
    far.perfectTimeDelay = 1.9f;
    far.perfectTimeDuration = 0.05f;
    PanControllerStrategy5Timer twice;
    twice.Initialize(far);
    // One frame count runs through the three loops below, so their limits of 600, 1200 and 2400
    // are totals, not allowances per loop.
    int frames = 0;
    while (twice.CorrectSpaceTimer() < 0.3f && frames++ < 600) twice.IncreaseProgress(kFrame);
    while (twice.CurrentState().Value() != State::Idle && frames++ < 1200) twice.DecreaseProgress(kFrame);
    EXPECT_FALSE(twice.IsCompleted());
    // The way back down through the zone counts too, so the first visit ends well above the 0.3 s
    // at which the climb stopped.
    const float firstVisit = twice.CorrectSpaceTimer();
    EXPECT_GE(firstVisit, 0.3f);
    EXPECT_LT(firstVisit, 0.95f);
    while (!twice.IsCompleted() && frames++ < 2400) twice.IncreaseProgress(kFrame);
    EXPECT_EQ(twice.CurrentCompleteState().Value(), Complete::CorrectComplete);
    EXPECT_LT(twice.Progress(), 1.9f) << "completed on the second visit, before the perfect zone";
}

}  // namespace
}  // namespace kitchen
