/*
 * Checks how injected touches and clicks become the touch phases and mouse button states that a
 * game reads. The injecting calls only queue commands; a step takes them in and settles what the
 * getters report, so the tests inject, step and then read. One finger gets at most one change per
 * step, with the rest left in the queue. Mouse button 0 follows a single primary finger, which
 * also moves the pointer, while RightClick drives button 1 and places the pointer too.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public kitchen::testing::EngineTest {};

// The down and up flags are each true for a single frame; held is true from the press frame and
// already false on the release frame.
struct PointerFrame {
    bool down, held, up;
};

void ExpectPointer(const PointerFrame& f) {
    EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
    EXPECT_EQ(Input::GetMouseButton(0), f.held);
    EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
}

TEST_F(InputTest, OneFingerGoesThroughItsPhasesFrameByFrame) {
    Input::TouchDown(3, {100, 200});
    EXPECT_EQ(Input::TouchCount(), 0) << "injection waits for the next frame";
    Engine::Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // The finger's own id is 3 although it sits at index 0: GetTouch takes an index below
    // TouchCount, not an id.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    ExpectPointer({true, true, false});
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(100, 200, 0));

    Engine::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    ExpectPointer({false, true, false});

    Input::TouchMove(3, {130, 190});
    Engine::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(130, 190, 0));

    Input::TouchUp(3);
    Engine::Step();
    // A lifted finger is still listed for the one frame in which it is Ended.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    ExpectPointer({false, false, true});

    Engine::Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    ExpectPointer({false, false, false});
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(130, 190, 0)) << "the pointer stays where it was lifted";
}

TEST_F(InputTest, CommandsForOneFingerTakeOneFramePerChange) {
    // A whole gesture injected at once plays out over consecutive frames.
    Input::TouchDown(0, {0, 0});
    Input::TouchMove(0, {10, 0});
    Input::TouchMove(0, {20, 0});
    Input::TouchUp(0);
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended};
    // The last x stays 20, because TouchUp carries no position.
    const float x[] = {0, 10, 20, 20};
    for (int i = 0; i < 4; ++i) {
        Engine::Step();
        ASSERT_EQ(Input::TouchCount(), 1) << "frame " << i;
        EXPECT_EQ(Input::GetTouch(0).phase, expected[i]) << "frame " << i;
        EXPECT_EQ(Input::GetTouch(0).position.x, x[i]) << "frame " << i;
    }
    EXPECT_FALSE(Input::HasPendingInput());
}

TEST_F(InputTest, TapDownAndUpBeforeOneFrameGivesPressThenRelease) {
    Input::TouchDown(0, {5, 5});
    // The release waits a frame; taken in together with the press, the tap would never show as
    // held.
    Input::TouchUp(0);
    Engine::Step();
    ExpectPointer({true, true, false});
    Engine::Step();
    ExpectPointer({false, false, true});
}

TEST_F(InputTest, MovingToTheSamePlaceStaysStationary) {
    Input::TouchDown(0, {5, 5});
    Engine::Step();
    Input::TouchMove(0, {5, 5});
    Engine::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, FingersChangeIndependentlyInTheSameFrame) {
    Input::TouchDown(0, {0, 0});
    Input::TouchDown(1, {50, 50});
    Engine::Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    // The limit of one change per step holds for each finger by itself, so both commands are taken
    // in now.
    Input::TouchMove(0, {1, 0});
    Input::TouchUp(1);
    Engine::Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Engine::Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST_F(InputTest, PrimaryPointerFollowsTheFirstFingerOnly) {
    Input::TouchDown(0, {10, 10});
    Engine::Step();
    Input::TouchDown(1, {90, 90});
    Engine::Step();
    ExpectPointer({false, true, false});
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(10, 10, 0)) << "a second finger does not move the pointer";
    EXPECT_EQ(Input::PrimaryFingerId(), 0);

    Input::TouchUp(0);
    Engine::Step();
    ExpectPointer({false, false, true});
    // Finger 1 is still down, yet it is not promoted: there is no primary finger, shown as -1,
    // until the screen is empty and a new finger lands.
    Engine::Step();
    ExpectPointer({false, false, false});
    EXPECT_EQ(Input::PrimaryFingerId(), -1);

    // A finger landing while another is still down does not take over.
    Input::TouchDown(2, {40, 40});
    Engine::Step();
    ExpectPointer({false, false, false});
    Input::TouchUp(1);
    Input::TouchUp(2);
    // One step reports both as lifted, the second clears them, so the next finger starts from an
    // empty screen.
    Engine::Step(2);
    Input::TouchDown(4, {70, 70});
    Engine::Step();
    ExpectPointer({true, true, false});
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(70, 70, 0));
}

TEST_F(InputTest, CancelEndsTheFingerAndReleasesThePointer) {
    Input::TouchDown(0, {1, 1});
    Engine::Step();
    Input::TouchCancel(0);
    Engine::Step();
    // Only the touch phase tells a cancel from a lift; for the mouse button it is a plain release.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    ExpectPointer({false, false, true});
}

TEST_F(InputTest, WithoutTouchSupportFingersDriveOnlyThePointer) {
    Input::SetTouchSupported(false);
    Input::TouchDown(0, {20, 30});
    Engine::Step();
    EXPECT_FALSE(Input::TouchSupported());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::Touches().empty());
    ExpectPointer({true, true, false});
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(20, 30, 0));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnored) {
    Input::SetMultiTouchEnabled(false);
    engine::LogCapture log;
    Input::TouchDown(0, {0, 0});
    Input::TouchDown(1, {9, 9});
    Engine::Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    // Commands for the ignored finger must pass without the "not down" warning that an unknown
    // finger gets.
    Input::TouchMove(1, {10, 10});
    Input::TouchUp(1);
    Engine::Step(2);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(InputTest, RightClickPressesOnOneFrameAndReleasesOnTheNext) {
    // One call covers both press and release; they are spread over two steps so that each can be
    // seen.
    Input::RightClick({300, 400});
    Engine::Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), engine::Vector3(300, 400, 0));
    Engine::Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    Engine::Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(2));
}

TEST_F(InputTest, MisuseIsLoggedAndChangesNothing) {
    engine::LogCapture log;
    Input::TouchMove(7, {1, 1});
    Input::TouchUp(8);
    Engine::Step();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Touch 7 is not down"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Touch 8 is not down"));
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::TouchDown(1, {2, 2});
    Engine::Step();
    Input::TouchDown(1, {3, 3});
    Engine::Step();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Touch 1 is already down"));
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(2, 2));

    // Negative ids are refused; -1 is also what PrimaryFingerId gives for no finger.
    Input::TouchDown(-2, {4, 4});
    Engine::Step();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Touch ids start at 0; ignoring touch -2"));
    EXPECT_EQ(Input::TouchCount(), 1);

    // A bad index gives back a touch with id 0, which looks like a real finger 0, so callers
    // should check TouchCount first.
    const engine::Touch none = Input::GetTouch(5);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Index out of bounds."));
    EXPECT_EQ(none.fingerId, 0);
}

TEST_F(InputTest, ResetDropsFingersAndWaitingCommands) {
    Input::TouchDown(0, {1, 1});
    Input::TouchUp(0);
    // One step takes in only the press, so at the reset a finger is down and its release is still
    // waiting.
    Engine::Step();
    Input::SetTouchSupported(false);
    Engine::Reset();
    EXPECT_FALSE(Input::HasPendingInput());
    EXPECT_TRUE(Input::TouchSupported());
    Engine::Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
