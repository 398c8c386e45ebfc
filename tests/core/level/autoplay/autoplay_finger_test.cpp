/*
 * Checks the scripted finger that plays taps, drags and holds through the UI event system, and the
 * registry that makes a driver for a stage kind. Gestures are coroutines, so the fixture hosts
 * them on a component and steps the engine until they end. Recorders on the images log the events
 * that arrive, and the tests compare these logs, the finger's state and the frame count.
 */
#include "core/level/autoplay/autoplay_finger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level_stage.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Rect;
using engine::Vector2;
using Log = std::vector<std::string>;

// Plays one gesture on its own object, as the runner does.
class GestureHost : public engine::Component {};

class AutoplayFingerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        uitest::MakeEventSystem();
        canvas = uitest::MakeCanvas();
        host = engine::GameObject::Create("Host")->AddComponent<GestureHost>();
    }
    // Steps until the routine ends; fails after a bound so a lost gesture shows.
    int Play(engine::Routine routine) {
        bool done = false;
        // The routine and the flag are passed as parameters because a coroutine keeps those in its
        // own frame, whereas captures would stay behind in the lambda object.
        auto wrapped = [](engine::Routine r, bool* flag) -> engine::Routine {
            co_await std::move(r);
            *flag = true;
        };
        host->StartCoroutine(wrapped(std::move(routine), &done));
        int frames = 0;
        // 600 frames are ten seconds at 60 frames a second, far longer than the gestures played
        // here.
        while (!done && frames < 600) {
            engine::Engine::Step();
            ++frames;
        }
        EXPECT_TRUE(done) << "the gesture never ended";
        return frames;
    }

    engine::Canvas* canvas = nullptr;
    GestureHost* host = nullptr;
    AutoplayFinger finger{3};
};

TEST_F(AutoplayFingerTest, ATapOnAnElementClicksItOnceAndEndsWithTheFingerUp) {
    Log log;
    engine::Image* target = uitest::MakeImage(canvas->GetRectTransform(), "Target", Rect{100, 200, 300, 100});
    engine::Image* other = uitest::MakeImage(canvas->GetRectTransform(), "Other", Rect{600, 200, 300, 100});
    uitest::AddRecorder(target, log, "target");
    uitest::AddRecorder(other, log, "other");
    engine::Engine::Step();

    // The point is the centre of the rectangle: 100 + 300 / 2 and 200 + 100 / 2 both give 250.
    EXPECT_EQ(AutoplayFinger::ScreenPointOfUI(*target->GetRectTransform()), Vector2(250, 250));
    Play(finger.TapUI(*target->GetRectTransform()));
    // The log is shared by both images, so an exact match also shows that the neighbour received
    // nothing.
    EXPECT_EQ(log, (Log{"target:down", "target:up", "target:click"}));
    EXPECT_FALSE(finger.IsDown());
}

TEST_F(AutoplayFingerTest, ADragMovesEveryFrameAndLiftsAtItsEnd) {
    Log log;
    engine::Image* area = uitest::MakeImage(canvas->GetRectTransform(), "Area", Rect{0, 0, 1080, 1920});
    uitest::Recorder* recorder = uitest::AddRecorder(area, log, "area");
    engine::Engine::Step();

    const int frames = Play(finger.Drag({100, 100}, {700, 100}, 0.5f));
    // Half a second of 60 frames a second, plus the press and the lift.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 36);
    // Stops the test here if events are missing, because front() on an empty log is undefined.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log.front(), "area:down");
    EXPECT_NE(std::find(log.begin(), log.end(), "area:end-drag"), log.end());
    // The last event must carry the end point itself, not the position of the last full step
    // before it.
    EXPECT_NEAR(recorder->last.position.x, 700, 1e-3f);
    EXPECT_FALSE(finger.IsDown());
}

TEST_F(AutoplayFingerTest, AHoldKeepsTheFingerDownForItsGameTime) {
    Log log;
    engine::Image* area = uitest::MakeImage(canvas->GetRectTransform(), "Area", Rect{0, 0, 1080, 1920});
    uitest::AddRecorder(area, log, "area");
    engine::Engine::Step();

    // Started directly rather than through Play, which would return after the gesture and hide the
    // state in the middle.
    host->StartCoroutine(finger.Hold({50, 50}, 1.0f));
    // 55 frames are about 0.92 seconds, still inside the hold. The 10 further on make 65, about
    // 1.08 seconds, so the finger has lifted by then.
    for (int i = 0; i < 55; ++i) engine::Engine::Step();
    EXPECT_TRUE(finger.IsDown());
    EXPECT_EQ(log, (Log{"area:down"}));
    for (int i = 0; i < 10; ++i) engine::Engine::Step();
    EXPECT_FALSE(finger.IsDown());
    // A finger that stays still causes no drag events, and lifting it over the same element
    // completes a click.
    EXPECT_EQ(log, (Log{"area:down", "area:up", "area:click"}));
}

TEST_F(AutoplayFingerTest, AWorldPointIsReadThroughTheMainCamera) {
    auto* cam = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // The lookup goes by this flag, so it is set before the point is converted.
    cam->isMainCamera = true;
    const engine::Vector3 ahead{0, 0, 10};
    const engine::Vector3 expected = cam->WorldToScreenPoint(ahead);
    EXPECT_EQ(AutoplayFinger::ScreenPointOfWorld(ahead), Vector2(expected.x, expected.y));
}

class CountingDriver : public StageDriver {
public:
    explicit CountingDriver(int tag) : tag(tag) {}
    engine::Routine Play(LevelStage&, AutoplayFinger&) override { co_return; }
    // Tells which of the registered factories made the driver.
    int tag;
};

TEST(StageDriversTest, AKindMakesAFreshDriverOfItsLatestRegistration) {
    // The registry is static and shared within the program, so this test relies on no other one
    // leaving a driver for this kind.
    EXPECT_EQ(StageDrivers::Make(LevelStageType::BeadSort), nullptr);
    StageDrivers::Register(LevelStageType::BeadSort, [] { return std::make_unique<CountingDriver>(1); });
    StageDrivers::Register(LevelStageType::BeadSort, [] { return std::make_unique<CountingDriver>(2); });
    auto first = StageDrivers::Make(LevelStageType::BeadSort);
    auto second = StageDrivers::Make(LevelStageType::BeadSort);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    // The cast holds because both factories registered above make this type. Tag 2 shows that the
    // second registration replaced the first.
    EXPECT_EQ(static_cast<CountingDriver*>(first.get())->tag, 2);
    EXPECT_TRUE(StageDrivers::Has(LevelStageType::BeadSort));
    EXPECT_EQ(StageDrivers::Make(LevelStageType::Clean), nullptr);

    // Registering null removes the kind, which also leaves the shared registry as this test found
    // it.
    StageDrivers::Register(LevelStageType::BeadSort, nullptr);
    EXPECT_FALSE(StageDrivers::Has(LevelStageType::BeadSort));
}

}  // namespace
}  // namespace kitchen
