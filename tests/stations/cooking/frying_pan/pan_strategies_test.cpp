/*
 * Runs the pan's strategies on the frying stage template without a level around it. The fixture
 * puts a recorder in place of the time scale and takes the controller from the stage. A test
 * selects a strategy, hands it its events, calls StartInteract and then steps the engine to chosen
 * moments while pressing. What the strategy reports through its events, and when, is compared with
 * a timeline worked out by hand; StopInteract must silence it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/stage_templates.h"
#include "core/game/time_scale_link.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using Result = PanControllerStrategy4::QTEResult;
using Move = MultiReleaseInTimeEventDesc::AnimationType;

// Records what the strategies ask of the time scale.
class TimeScaleRecorder : public ITimeScale {
public:
    // Only records the request and slows nothing down, so the times in these tests remain plain
    // seconds.
    void ChangeTimeScale(const TimeScaleDesc& desc) override { scales.push_back(desc.resultTimeScale); }
    std::vector<float> scales;
};

// The authored frying stage, its pan rig playing on its own.
class PanStrategiesTest : public testing::EngineTest {
protected:
    // The content has to be registered before the stage template can be loaded by its path. The
    // current time scale is kept first so that TearDown can put it back.
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterAll();
        previousTimeScale = TimeScaleLink::Current();
        TimeScaleLink::Set(&timeScale);
        stage = engine::Instantiate(engine::Assets::Load<engine::GameObject>(
                                        content::StagePath(LevelStageType::FryingPanStage)))
                    ->GetComponent<FryingPanLevelStage>();
        controller = stage->PanController();
    }
    void TearDown() override {
        // The link holds a bare pointer to a member of this fixture, so it has to be set back
        // before the fixture goes away.
        TimeScaleLink::Set(previousTimeScale);
        EngineTest::TearDown();
    }
    static float Now() { return static_cast<float>(engine::Time::TimeSinceStart()); }
    // Steps frames until the time, pressing at each of the times listed.
    void RunTo(float until, std::vector<float> presses, IInteractable& target) {
        // The small tolerance absorbs float rounding, so a frame that lands on the wanted time is
        // counted as reaching it. Presses must be in ascending order, since only the front one is
        // looked at; at most one is sent per frame, and those later than the end time are dropped.
        while (Now() + 1e-4f < until) {
            engine::Engine::Step();
            if (!presses.empty() && Now() + 1e-4f >= presses.front()) {
                // Down and up fall in the same frame, so this is a tap and never a hold.
                target.PointerDown(engine::Vector3(100.0f, 100.0f, 0.0f));
                target.PointerUp(engine::Vector3(100.0f, 100.0f, 0.0f));
                presses.erase(presses.begin());
            }
        }
    }

    TimeScaleRecorder timeScale;
    ITimeScale* previousTimeScale = nullptr;
    FryingPanLevelStage* stage = nullptr;
    PanController* controller = nullptr;
};

struct MultiCase {
    const char* what;
    std::vector<float> taps;  // seconds after play starts
    // The expected reports in order, in the wording that Text produces.
    std::vector<std::string> reports;
    float completedAt;  // the first completion, seconds after play starts
};

// The last flag shows up only for a success or an end. For a fail or a miss it is dropped, so a
// test does not notice its value there.
std::string Text(Result r, bool last) {
    switch (r) {
    case Result::Success: return last ? "hit(end, last missed)" : "hit";
    case Result::Fail: return "fail";
    case Result::MissOut: return "miss";
    default: return last ? "end(last missed)" : "end";
    }
}

TEST_F(PanStrategiesTest, TheMultiWindowBarJudgesTapsLocksOutAndReportsMisses) {
    // Four seconds, windows at 0.5..1.5, 2.0..2.5 and 3.0..3.5 s.
    MultiReleaseInTimeEvents presets;
    MultiReleaseInTimeEventDesc desc;
    desc.generalDuration = 4.0f;
    desc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    desc.events = {{0.5f, 1.0f, {Move::Toss}}, {2.0f, 0.5f, {Move::SwipeLeft}}, {3.0f, 0.5f, {Move::SwipeRight}}};
    presets.multiReleaseInTimeEventsPresets = {desc};
    // With no hit on the last window, the three windows are reported one by one and the run closes
    // with a success carrying the last flag, 0.5 s after the 4 s bar: 4.5. A hit at 3.2 on the
    // last window completes at 3.2 + 0.8 = 4.0 instead, and its closing report has no flag. Taps
    // at 0.6 and 1.1 give one hit, taps at 0.55 and 1.45 give two, because the second pair lies
    // further apart than the lock-out.
    const MultiCase cases[] = {
        {"no tap", {}, {"miss", "miss", "miss", "hit(end, last missed)"}, 4.5f},
        {"a tap before the bar moves", {0.0f}, {"miss", "miss", "miss", "hit(end, last missed)"}, 4.5f},
        {"a hit on the first window", {0.8f}, {"hit", "miss", "miss", "hit(end, last missed)"}, 4.5f},
        {"a second tap 0.5 s later is locked out", {0.6f, 1.1f}, {"hit", "miss", "miss", "hit(end, last missed)"},
         4.5f},
        {"two taps 0.9 s apart in one window are two hits", {0.55f, 1.45f},
         {"hit", "hit", "miss", "miss", "hit(end, last missed)"}, 4.5f},
        {"a tap between windows fails", {1.7f}, {"miss", "fail", "miss", "miss", "hit(end, last missed)"}, 4.5f},
        {"a hit on the last window completes 0.8 s later", {3.2f}, {"miss", "miss", "hit", "hit"}, 4.0f},
    };
    for (const MultiCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto* multi = controller->GetComponent<PanControllerStrategy4>();
        controller->SetPanControllerStrategy(multi);
        multi->SetMultiReleaseInTimeEvent(&presets);
        std::vector<std::string> reports;
        multi->OnActionEvent().AddListener([&](Result r, bool last) { reports.push_back(Text(r, last)); });
        float completedAt = -1.0f;
        // The component is shared by all the cases, so the previous case's completion listener has
        // to go: it captured locals that no longer exist.
        multi->OnQuickTimeEventsCompleted().RemoveAllListeners();
        const float start = Now();
        multi->OnQuickTimeEventsCompleted().AddListener([&] {
            // Keeps the first completion only, so a later one cannot overwrite the time.
            if (completedAt < 0.0f) completedAt = Now() - start;
        });
        controller->StartInteract();
        std::vector<float> taps;
        for (float t : c.taps) taps.push_back(start + t);
        // RunTo presses only after stepping a frame, so a tap at zero is sent by hand, right after
        // the start and before the bar has moved. It is expected to produce no report.
        if (!taps.empty() && c.taps.front() == 0.0f) {
            multi->PointerDown(engine::Vector3(0.0f));
            taps.erase(taps.begin());
        }
        // Five seconds go past the latest expected completion at 4.5.
        RunTo(start + 5.0f, taps, *multi);
        EXPECT_EQ(reports, c.reports);
        EXPECT_NEAR(completedAt, c.completedAt, 0.05f);
        controller->StopInteract();
        // A press and another second after the stop must leave the reports as they were.
        multi->PointerDown(engine::Vector3(0.0f));
        RunTo(Now() + 1.0f, {}, *multi);
        EXPECT_EQ(reports.size(), c.reports.size()) << "a stopped strategy reports nothing";
    }
}

TEST_F(PanStrategiesTest, StoppingTheQuickTimeQueueEndsItsEventAndItsTimers) {
    auto* first = controller->GetComponent<PanControllerStrategy1>();
    controller->SetPanControllerStrategy(first);
    first->onQteTriggered.resultTimeScale = 0.3f;
    // The first event waits 0.5 s and runs for 2, the second waits 0.5 s and runs for 1: 4 s in
    // all.
    first->SetQuickTimeEvents(controller->QuickTimeEventTemplates(),
                              {{QuickTimeEventType::SwipeUp, 0.5f, 2.0f}, {QuickTimeEventType::Tap, 0.5f, 1.0f}},
                              controller->GetTransform());
    int completions = 0;
    first->OnQuickTimeEventsCompleted().AddListener([&] { ++completions; });
    controller->StartInteract();
    // At 0.6 s the first event is 0.1 s into its run, so the stop below catches it in the middle.
    RunTo(Now() + 0.6f, {}, *first);
    QuickTimeEvent* running = first->CurrentQuickTimeEvent();
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->IsRunning());
    EXPECT_EQ(timeScale.scales, std::vector<float>{0.3f}) << "slow motion while it runs";
    controller->StopInteract();
    EXPECT_FALSE(running->IsRunning());
    EXPECT_TRUE(first->FryingPanQuickTimeEventDescs().empty());
    // Counted after the stop, so a request made by the stop itself is allowed and only later ones
    // fail the test.
    const size_t asked = timeScale.scales.size();
    // Another 4 s would be enough for the whole queue to play, had any of its timers survived.
    // Stopping is not completing, so no completion may arrive either.
    RunTo(Now() + 4.0f, {}, *first);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(timeScale.scales.size(), asked) << "no slow motion after the stop";
}

TEST_F(PanStrategiesTest, TheSwingingBarsPlayTheirPairsAndCompleteAfterTheLast) {
    auto* pairs = controller->GetComponent<PanControllerStrategy3>();
    controller->SetPanControllerStrategy(pairs);
    QuickTimeEventsPairDesc pair;
    // The beat of a pair has a 0.2 s delay; its bar lasts 1 s, ignores taps before 0.1 s and has
    // its window at 0.4..0.6 s.
    pair.quickTimeEvent = {QuickTimeEventType::Tap, 0.2f, 1.0f};
    pair.releaseInTimeEventDesc.generalDuration = 1.0f;
    pair.releaseInTimeEventDesc.minThreshold = 0.1f;
    pair.releaseInTimeEventDesc.correctTimeDelay = 0.4f;
    pair.releaseInTimeEventDesc.correctTimeDuration = 0.2f;
    pair.releaseInTimeEventDesc.timerCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    pairs->SetQuickTimeEvents(controller->QuickTimeEventTemplates(), {pair, pair}, controller->GetTransform());
    float completedAt = -1.0f;
    const float start = Now();
    // Unlike in the multi window test, a repeated completion would overwrite the time, so an extra
    // one after the last beat would break the range below.
    pairs->OnQuickTimeEventsCompleted().AddListener([&] { completedAt = Now() - start; });
    controller->StartInteract();
    // In a pair the bar comes before the beat.
    EXPECT_EQ(pairs->CurrentState(), PanControllerPairsStrategy::State::ReleaseInTimeEventState);
    // A tap below the threshold does nothing; one in the window ends the bar,
    // and each beat lasts its delay and 1.5 s.
    RunTo(start + 0.05f, {}, *pairs);
    pairs->PointerDown(engine::Vector3(0.0f));
    EXPECT_EQ(pairs->CurrentState(), PanControllerPairsStrategy::State::ReleaseInTimeEventState);
    // The first bar is stopped at 0.5 and its beat lasts until 2.2. The second bar then starts,
    // 2.7 is again 0.5 s into it, and its beat ends at 4.4.
    RunTo(start + 3.0f, {start + 0.5f, start + 2.7f}, *pairs);
    RunTo(start + 5.0f, {}, *pairs);
    EXPECT_GT(completedAt, 4.35f);
    EXPECT_LT(completedAt, 4.45f) << "two bars stopped 0.5 s into each, two beats of 1.7 s";
    EXPECT_EQ(pairs->PairsLeft(), 0u);
}

}  // namespace
}  // namespace kitchen
