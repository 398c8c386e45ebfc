/*
 * Feeds swipe and tap events with pointer input in screen pixels and records what they report.
 * Make creates an event whose complete and fail callbacks append to one shared string, so a
 * missing, wrong or repeated report changes the text. StartEvent has to come before input counts,
 * and the time limit only advances when the engine is stepped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "stations/cooking/timing/quick_time_event.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;

class QuickTimeEventTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Swipe distances are shares of the screen, so the resolution is fixed to keep the pixel
        // limits in the cases exact.
        engine::Screen::SetResolution(1080, 1920);
    }
    template <class T>
    T* Make() {
        auto* qte = engine::GameObject::Create("Qte")->AddComponent<T>();
        // Appending instead of assigning makes a double report visible, as in "completecomplete".
        // The string is shared by all events of a test, so it is cleared before a new one is made.
        qte->OnCompleteEvent().AddListener([this] { outcome += "complete"; });
        qte->OnFailEvent().AddListener([this] { outcome += "fail"; });
        return qte;
    }
    std::string outcome;
};

// One gesture of dx, dy pixels given to the event that waits for the judge's direction. An empty
// outcome means the movement was too short and counted as a tap.
struct SwipeCase {
    QuickTimeEventType judge;
    float dx, dy;
    const char* outcome;
};

// The limit must be exceeded: 288 px up is still a tap and 289 px completes. A long enough swipe
// the wrong way fails, and a diagonal of 300 by 300 counts as up, so it completes the upward event
// and fails the rightward one.
TEST_F(QuickTimeEventTest, SwipesAreJudgedByTheirShareOfTheScreen) {
    // 15 % of 1920 is 288 px; 15 % of 1080 is 162 px (swipes right only).
    const SwipeCase cases[] = {
        {QuickTimeEventType::SwipeUp, 0, 289, "complete"},   {QuickTimeEventType::SwipeUp, 0, 288, ""},
        {QuickTimeEventType::SwipeUp, 0, -300, "fail"},      {QuickTimeEventType::SwipeDown, 10, -289, "complete"},
        {QuickTimeEventType::SwipeLeft, -289, 0, "complete"}, {QuickTimeEventType::SwipeLeft, -200, 0, ""},
        {QuickTimeEventType::SwipeRight, 163, 0, "complete"}, {QuickTimeEventType::SwipeRight, 162, 0, ""},
        {QuickTimeEventType::SwipeRight, 300, 300, "fail"},  {QuickTimeEventType::SwipeUp, 300, 300, "complete"},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.judge)) + " by " + std::to_string(c.dx) + ", " +
                     std::to_string(c.dy));
        outcome.clear();
        SwipeQuickTimeEvent* qte = nullptr;
        switch (c.judge) {
        case QuickTimeEventType::SwipeUp: qte = Make<SwipeUpQuickTimeEvent>(); break;
        case QuickTimeEventType::SwipeDown: qte = Make<SwipeDownQuickTimeEvent>(); break;
        case QuickTimeEventType::SwipeLeft: qte = Make<SwipeLeftQuickTimeEvent>(); break;
        default: qte = Make<SwipeRightQuickTimeEvent>(); break;
        }
        // No frame is stepped within a case, so the 2 s limit plays no part and only the gesture
        // decides.
        qte->StartEvent(2.0f);
        qte->PointerDown(Vector3(500, 800, 0));
        qte->Drag(Vector3(500 + c.dx / 2, 800 + c.dy / 2, 0));
        qte->PointerUp(Vector3(500 + c.dx, 800 + c.dy, 0));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(qte->IsRunning(), outcome.empty()) << "a tap leaves the event running";
    }
}

TEST_F(QuickTimeEventTest, AGestureUnderWayCountsFromTheStartInput) {
    auto* qte = Make<SwipeUpQuickTimeEvent>();
    qte->PointerDown(Vector3(500, 100, 0));
    qte->StartEvent(2.0f);
    // Measured from the press at 100, the release at 800 would be a 700 px swipe and complete the
    // event; the new start at 600 leaves 200 px, under the limit of 288.
    qte->SetStartInput(Vector3(500, 600, 0));
    qte->PointerUp(Vector3(500, 800, 0));
    EXPECT_EQ(outcome, "") << "200 px from where the finger was at the start is a tap";
}

TEST_F(QuickTimeEventTest, TheTimeLimitFailsOnTheFirstFrameThatFindsItOver) {
    auto* qte = Make<SwipeUpQuickTimeEvent>();
    int starts = 0;
    qte->OnStartEvent().AddListener([&] { ++starts; });
    qte->StartEvent(1.0f);
    EXPECT_EQ(starts, 1);
    qte->PointerUp(Vector3(0.0f));  // a touch in the tap radius
    int frames = 0;
    // The cap of 200 frames ends the loop if the event never fails, and the outcome check then
    // reports it.
    while (outcome.empty() && frames < 200) {
        engine::Engine::Step();
        ++frames;
    }
    EXPECT_EQ(outcome, "fail");
    EXPECT_EQ(frames, 61) << "60 frames reach 1 s; the next one fails";
    EXPECT_NEAR(qte->EventRelativeTimer().Value(), 1.0f, 1e-3f);
    // A 900 px upward swipe would complete a running event, so an unchanged outcome shows that the
    // ended one ignores input.
    qte->PointerDown(Vector3(0, 0, 0));
    qte->PointerUp(Vector3(0, 900, 0));
    EXPECT_EQ(outcome, "fail") << "one outcome per run";
}

TEST_F(QuickTimeEventTest, ATapCompletesOnThePressAndAStoppedEventReportsNothing) {
    auto* tap = Make<TapQuickTimeEvent>();
    tap->StartEvent(1.0f);
    // There is no release after this press, so the completion must come from the press itself.
    tap->PointerDown(Vector3(3, 4, 0));
    EXPECT_EQ(outcome, "complete");

    outcome.clear();
    auto* stopped = Make<TapQuickTimeEvent>();
    stopped->StartEvent(0.1f);
    stopped->StopEvent();
    // Thirty frames are 0.5 s, five times the limit, so a timer left running after StopEvent would
    // have reported a failure before the press is tried.
    for (int i = 0; i < 30; ++i) engine::Engine::Step();
    stopped->PointerDown(Vector3(0.0f));
    EXPECT_EQ(outcome, "");
}

}  // namespace
}  // namespace kitchen
