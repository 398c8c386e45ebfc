/*
 * Drives the debug overlay through simulated input and checks that its flag, the console and the
 * guiDebug component switch together. Touches and clicks are fed to Input and take effect when the
 * engine steps a frame. Four fingers down or a right click toggles the state, subject to a remote
 * switch that development builds bypass. The flags are static, so the fixture and the looped cases
 * set them explicitly.
 */
#include "foundation/debug/custom_gui.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "foundation/debug/custom_debug.h"
#include "foundation/debug/debug_console.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Input;

class CustomGUITest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CustomDebug::isDevelopmentBuild = false;
        gui = engine::GameObject::Create("CustomGUI")->AddComponent<CustomGUI>();
        // Runs a frame on the new component before a test sends its first touch.
        engine::Engine::Step();
    }
    void TearDown() override {
        CustomDebug::isDevelopmentBuild = false;
        EngineTest::TearDown();
    }

    // Puts fingers 0 .. count-1 down, one frame.
    static void PressFingers(int from, int to) {
        // The range is half open, so PressFingers(3, 4) adds finger 3 alone to those already down.
        for (int id = from; id < to; ++id) Input::TouchDown(id, {10.0f * static_cast<float>(id), 10.0f});
        engine::Engine::Step();
    }
    static void Lift(int id) {
        Input::TouchUp(id);
        engine::Engine::Step(2);
    }

    static bool Shown() { return CustomGUI::needShowDebugGUI; }

    CustomGUI* gui = nullptr;
};

TEST_F(CustomGUITest, FourFingersOpenTheConsoleOnceAndAFingerPutBackClosesIt) {
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(gui->guiDebug->IsEnabled());

    PressFingers(0, 4);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(DebugConsole::IsShown());
    EXPECT_EQ(DebugConsole::CurrentTab(), DebugConsoleTab::Options);
    EXPECT_TRUE(DebugConsole::EntryCodeRequested());
    EXPECT_TRUE(gui->guiDebug->IsEnabled());

    engine::Engine::Step(10);
    EXPECT_TRUE(Shown()) << "holding the fingers toggles once";

    Lift(3);
    EXPECT_TRUE(Shown());
    // The toggle fires when the count reaches four, not while it stays there. Going from four to
    // three changes nothing, and coming back to four toggles again, this time to closed.
    PressFingers(3, 4);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(DebugConsole::IsShown());
    EXPECT_FALSE(gui->guiDebug->IsEnabled());
}

TEST_F(CustomGUITest, OtherFingerCountsDoNothing) {
    PressFingers(0, 3);
    EXPECT_FALSE(Shown());
    // Both fingers land in the same frame, so the count jumps from three to five. Pressing them in
    // separate frames would pass through four and open the console.
    PressFingers(3, 5);
    EXPECT_FALSE(Shown()) << "five fingers";
}

TEST_F(CustomGUITest, RemoteSwitchOffSilencesTheGestureExceptInDevelopmentBuilds) {
    const struct {
        bool development;
        bool opens;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.development ? "development build" : "release build");
        CustomDebug::isDevelopmentBuild = c.development;
        // Turns the gesture off for release builds; the development flag set above overrides it.
        CustomGUI::needShowDebugForced = false;
        CustomGUI::needShowDebugGUI = false;
        PressFingers(0, 4);
        EXPECT_EQ(CustomGUI::NeedShowDebugGUI(), c.opens);
        EXPECT_EQ(DebugConsole::IsShown(), c.opens);
        // Lifts the fingers and hides the console so that the next case sees a fresh press of four
        // and no leftover console.
        for (int id = 0; id < 4; ++id) Input::TouchUp(id);
        engine::Engine::Step(2);
        DebugConsole::HideConsole();
    }
}

TEST_F(CustomGUITest, TheRightButtonTogglesWithOrWithoutTouch) {
    // A desktop window plays the mouse as finger 0 with touch on.
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch supported" : "no touch");
        Input::SetTouchSupported(touch);
        Input::RightClick({5.0f, 5.0f});
        engine::Engine::Step(3);
        EXPECT_TRUE(Shown());
        // The second click returns to hidden, so both passes of the loop start from the same
        // state.
        Input::RightClick({5.0f, 5.0f});
        engine::Engine::Step(3);
        EXPECT_FALSE(Shown());
    }
    // Input settings are static, so touch is switched back on after the loop.
    Input::SetTouchSupported(true);
}

TEST_F(CustomGUITest, OverlayRaisesItsEventOnlyWhileTheConsoleIsShown) {
    int raised = 0;
    const engine::ListenerId id = CustomGUI::AddOnDebugGUI([&] { ++raised; });
    ASSERT_TRUE(id);
    // Calls the draw hook directly, so the missing event is down to the hidden console and not to
    // a frame that never drew.
    gui->guiDebug->OnGUI();
    EXPECT_EQ(raised, 0);

    PressFingers(0, 4);
    gui->guiDebug->OnGUI();
    EXPECT_EQ(raised, 1);

    // The handler refers to a local counter, so it is removed while that counter still exists. The
    // next draw also proves that the id matched.
    CustomGUI::RemoveOnDebugGUI(id);
    gui->guiDebug->OnGUI();
    EXPECT_EQ(raised, 1);
}

TEST_F(CustomGUITest, HandlersNeedALiveInstance) {
    engine::DestroyImmediate(gui->GetGameObject());
    int raised = 0;
    // A refused handler yields an id that tests false.
    EXPECT_FALSE(CustomGUI::AddOnDebugGUI([&] { ++raised; }));
    // Raises the static event by hand to show that the refused handler was not stored anyway.
    CustomGUI::onDebugGUI.Invoke();
    EXPECT_EQ(raised, 0);
}

TEST_F(CustomGUITest, AHandlerCreatesTheOverlayWhenMissing) {
    // Clears the overlay built by the fixture, so the gui member must not be used from here on.
    engine::Engine::Reset();
    ASSERT_EQ(CustomGUI::InstanceIfExist(), nullptr);
    EXPECT_TRUE(CustomGUI::AddOnDebugGUIEnter([] {}));
    ASSERT_NE(CustomGUI::InstanceIfExist(), nullptr);
    // The overlay created on demand has to come with its guiDebug component already wired.
    EXPECT_NE(CustomGUI::InstanceIfExist()->guiDebug.Get(), nullptr);
}

}  // namespace
}  // namespace kitchen
