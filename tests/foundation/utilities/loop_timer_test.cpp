/*
 * Drives LoopTimer by hand with LoopUpdate and checks when OnFinished fires, what the loop count
 * holds and how pausing, stopping and restarting affect both. Time gathers only while the timer is
 * started and not paused. Once it exceeds the end of the next uncounted period, the count moves to
 * elapsed time divided by the period, rounded to the nearest whole number, with one report for
 * each step gained. The rounding explains why one large step can report a period that is not over
 * yet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/util/log.h"
#include "foundation/utilities/loop_timer.h"

namespace kitchen {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Counts the reports and the elapsed time seen at each.
struct Reports {
    std::vector<float> at;
    void Attach(LoopTimer& timer) {
        // The handler captures this, so the Reports object must stay in place for as long as the
        // timer can fire.
        timer.OnFinished.Add([this](LoopTimer& t) { at.push_back(t.CurrentTime()); });
    }
};

TEST(LoopTimerTest, CreateRefusesNegativeOrNotANumber) {
    // NaN is listed because it compares false with everything; a plain maxTime < 0 check would let
    // it through.
    for (float bad : {-1.0f, -0.001f, std::numeric_limits<float>::quiet_NaN()}) {
        // A new capture per value makes each refusal log its own message.
        LogCapture cap;
        EXPECT_EQ(LoopTimer::Create(bad, true), nullptr);
        EXPECT_TRUE(cap.Has(LogLevel::Error, "Create Timer ERROR : maxTime < 0!!!"));
    }
    auto timer = LoopTimer::Create(2.0f, true);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->IsStarted());
    EXPECT_FALSE(timer->IsPaused());
    // A timer that has not been started counts as finished.
    EXPECT_TRUE(timer->IsFinished());
    EXPECT_TRUE(timer->IsLoop());
    EXPECT_EQ(timer->CurrentTime(), 0.0f);
    EXPECT_EQ(timer->MaxTime(), 2.0f);
}

TEST(LoopTimerTest, StepsReportEachPeriodOnce) {
    LoopTimer timer(1.0f, false);
    Reports reports;
    reports.Attach(timer);
    timer.LoopUpdate(5.0f);  // not started: nothing
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    timer.Start();
    // Elapsed time goes 0.6, 1.2, 1.8, 2.4. Only 1.2 and 2.4 pass the next whole period, so 0.6
    // and 1.8 report nothing although they would round up.
    for (int i = 0; i < 4; ++i) timer.LoopUpdate(0.6f);
    ASSERT_EQ(reports.at.size(), 2u);
    EXPECT_NEAR(reports.at[0], 1.2f, 1e-5f);
    EXPECT_NEAR(reports.at[1], 2.4f, 1e-5f);
    EXPECT_EQ(timer.LoopCount(), 2);
    EXPECT_FALSE(timer.IsFinished());  // isLoop false does not stop it
}

TEST(LoopTimerTest, AJumpPastAPeriodsMiddleCountsIt) {
    LoopTimer timer(1.0f, true);
    int reports = 0;
    int countSeen = -1;
    timer.OnFinished.Add([&](LoopTimer& t) {
        ++reports;
        countSeen = t.LoopCount();
    });
    timer.Start();
    timer.LoopUpdate(2.6f);
    // 2.6 is past 1, so the count jumps to round(2.6) = 3 and the handler runs three times within
    // one update.
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(countSeen, 0);  // stored after the reports
    EXPECT_EQ(timer.LoopCount(), 3);
    timer.LoopUpdate(1.3f);  // 3.9: the fourth period needs more than 4
    EXPECT_EQ(reports, 3);
    // 4.1 passes 4 and rounds to 4, one more than the stored 3, hence a single report.
    timer.LoopUpdate(0.2f);
    EXPECT_EQ(reports, 4);
    EXPECT_EQ(timer.LoopCount(), 4);
}

TEST(LoopTimerTest, HalvesRoundToEven) {
    LoopTimer timer(1.0f, true);
    int reports = 0;
    timer.OnFinished.Add([&](LoopTimer&) { ++reports; });
    timer.Start();
    timer.LoopUpdate(2.5f);  // 2.5 -> 2
    EXPECT_EQ(reports, 2);
    // The count goes from 2 to 4, so this one update reports twice.
    timer.LoopUpdate(1.0f);  // 3.5 -> 4
    EXPECT_EQ(reports, 4);
}

TEST(LoopTimerTest, PauseStopAndStart) {
    LoopTimer timer(1.0f, true);
    timer.Start();
    timer.LoopUpdate(1.6f);
    EXPECT_EQ(timer.LoopCount(), 2);
    timer.Pause();
    EXPECT_TRUE(timer.IsPaused());
    timer.LoopUpdate(3.0f);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 1.6f);
    timer.Resume();
    EXPECT_FALSE(timer.IsPaused());

    timer.Stop();
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_FALSE(timer.IsStarted());
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    timer.Pause();  // stopped: no effect
    EXPECT_FALSE(timer.IsPaused());
    timer.Start();
    EXPECT_EQ(timer.CurrentTime(), 0.0f);
    EXPECT_EQ(timer.LoopCount(), 2);
    // The old count stays, so the next report needs more than 3 seconds.
    int reports = 0;
    timer.OnFinished.Add([&](LoopTimer&) { ++reports; });
    timer.LoopUpdate(2.9f);
    EXPECT_EQ(reports, 0);
    timer.LoopUpdate(0.2f);
    EXPECT_EQ(reports, 1);
    // Restarting takes a Stop first; Start on a running timer keeps its elapsed time.
    timer.Start();  // already started: no restart
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 3.1f);
}

TEST(LoopTimerTest, APeriodOfZeroOrLessCountsNothing) {
    LogCapture cap;
    auto zero = LoopTimer::Create(0.0f, true);
    ASSERT_NE(zero, nullptr);
    int reports = 0;
    zero->OnFinished.Add([&](LoopTimer&) { ++reports; });
    zero->Start();
    zero->LoopUpdate(1.0f);
    zero->LoopUpdate(100.0f);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(zero->LoopCount(), 0);
    // With a zero period the shares are 0 rather than the result of a division by zero.
    EXPECT_EQ(zero->CurrentT(), 0.0f);
    EXPECT_EQ(zero->LoopCurrentT(), 0.0f);

    LoopTimer negative(-1.0f, true);  // the constructor does not check
    negative.OnFinished.Add([&](LoopTimer&) { ++reports; });
    negative.Start();
    negative.LoopUpdate(5.0f);
    EXPECT_EQ(reports, 0);
    // The capture was opened before Create, so this also shows that a period of exactly 0 is
    // accepted without an error.
    EXPECT_EQ(cap.Count(), 0);
}

TEST(LoopTimerTest, MaxTimeIgnoresNegativeValues) {
    LoopTimer timer(2.0f, false);
    timer.SetMaxTime(-3.0f);
    EXPECT_EQ(timer.MaxTime(), 2.0f);
    timer.SetMaxTime(0.5f);
    EXPECT_EQ(timer.MaxTime(), 0.5f);
}

TEST(LoopTimerTest, ShareOfPeriod) {
    LoopTimer timer(2.0f, true);
    timer.Start();
    timer.LoopUpdate(0.5f);
    EXPECT_FLOAT_EQ(timer.CurrentT(), 0.25f);
    EXPECT_FLOAT_EQ(timer.LoopCurrentT(), 0.25f);
    timer.LoopUpdate(4.0f);
    // 4.5 seconds are 2.25 periods: CurrentT stops at 1, while LoopCurrentT keeps the fraction
    // 0.25.
    EXPECT_FLOAT_EQ(timer.CurrentT(), 1.0f);
    EXPECT_FLOAT_EQ(timer.LoopCurrentT(), 0.25f);
}

TEST(LoopTimerTest, TimeText) {
    // 3725 = 1 * 3600 + 2 * 60 + 5. Fractions of a second are cut off, not rounded, as 59.9 shows.
    EXPECT_EQ(LoopTimer::GetTimeHHMMSS(3725.0f), "01:02:05");
    EXPECT_EQ(LoopTimer::GetTimeHHMMSS(0.0f), "00:00:00");
    EXPECT_EQ(LoopTimer::GetTimeHHMMSS(59.9f), "00:00:59");
    EXPECT_EQ(LoopTimer::GetTimeHHMMSS(100.0f * 3600.0f), "60:00:00");  // hours clamp at 60
    EXPECT_EQ(LoopTimer::GetTimeHHMMSS(-5.0f), "00:00:00");
}

}  // namespace
}  // namespace kitchen
