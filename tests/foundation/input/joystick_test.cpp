/*
 * Checks the on-screen joysticks: how a pointer position becomes a direction and a handle offset,
 * which events are raised, and how the fixed, floating, dynamic and variable kinds place their
 * background. The fixture builds a joystick under a canvas at scale 2 and records its events as
 * text in one log. Some tests send touches through the UI event system, while others call the drag
 * handler directly to test the arithmetic alone. Positions in events are in pixels; handle offsets
 * are in canvas units, half as many.
 */
#include "foundation/input/joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_event_data.h"
#include "foundation/input/dynamic_joystick.h"
#include "foundation/input/floating_joystick.h"
#include "foundation/input/variable_joystick.h"
#include "foundation/ui/gui_manager.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/finger.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Input;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using kitchen::AxisOptions;
using kitchen::Joystick;
using Log = std::vector<std::string>;

std::string Format(const char* name, float x, float y) {
    std::ostringstream s;
    // Rounded, and -0 shown as 0.
    s << name << " " << std::round(x * 1000.0f) / 1000.0f + 0.0f << "," << std::round(y * 1000.0f) / 1000.0f + 0.0f;
    return s.str();
}

// The game screen's joystick: a full-screen touch area under a canvas at
// scale 2, with a 100-unit background (a 200-pixel circle) centred at pixel
// (200, 300) and its handle. A radius is 50 units, 100 pixels.
class JoystickTest : public kitchen::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        uitest::MakeEventSystem();
        canvas = uitest::MakeCanvas();
        // One canvas unit becomes two pixels, so a mix-up of units and pixels shows up as a wrong
        // number in the tests.
        canvas->SetScaleFactor(2.0f);
    }

    // Returns a started joystick of the wanted kind and points the fixture's `background` and
    // `handle` at its parts. The background size is a parameter so that a test can make a
    // degenerate one.
    template <class T = kitchen::FixedJoystick>
    T* MakeJoystick(engine::Transform* parent, Vector2 backgroundSize = Vector2(100, 100)) {
        RectTransform* area = uitest::MakeImage(parent, "Joystick", Rect{0, 0, 0, 0})->GetRectTransform();
        // Anchors at opposite corners with no size delta stretch the area over its parent, so a
        // press far from the background still lands on the joystick.
        area->SetAnchors(Vector2(0.0f), Vector2(1.0f));
        area->SetSizeDelta(Vector2(0.0f));
        area->SetAnchoredPosition(Vector2(0.0f));
        background = uitest::MakeRect(area, "Background", Rect{0, 0, backgroundSize.x, backgroundSize.y});
        // Set before the position, so that (100, 150) names the centre of the background, pixel
        // (200, 300), rather than a corner.
        background->SetPivot(Vector2(0.5f));
        background->SetAnchoredPosition(Vector2(100, 150));
        handle = uitest::MakeRect(background, "Handle", Rect{0, 0, 40, 40});
        // Inactive while the component is added, so that it does not wake before its background
        // and handle are assigned.
        area->GetGameObject()->SetActive(false);
        T* joystick = area->GetGameObject()->AddComponent<T>();
        joystick->background = background;
        joystick->handle = handle;
        area->GetGameObject()->SetActive(true);
        Record(joystick);
        Engine::Step();  // starts
        return joystick;
    }

    // Subscribes to all seven events, so an extra or repeated call shows up in the log as well as
    // a missing one.
    void Record(Joystick* j) {
        j->OnJoystickPointerDragEvent().AddListener([this](Vector2 v) { log.push_back(Format("joystick-drag", v.x, v.y)); });
        j->OnJoystickPointerMoveEvent().AddListener([this](Vector3 p) { log.push_back(Format("joystick-move", p.x, p.y)); });
        j->OnDraggedPositionEvent().AddListener([this](Vector3 p) { log.push_back(Format("dragged", p.x, p.y)); });
        j->OnJoystickPointerDownEvent().AddListener([this](Vector3 p) { log.push_back(Format("joystick-down", p.x, p.y)); });
        j->OnPointerDownEvent().AddListener([this](Vector3 p) { log.push_back(Format("down", p.x, p.y)); });
        // The text holds x and y alone, so a non-zero z is marked with " z!" and makes the
        // comparison fail.
        j->OnJoystickPointerUpEvent().AddListener([this](Vector3 p) {
            log.push_back(Format("joystick-up", p.x, p.y) + (p.z == 0.0f ? "" : " z!"));
        });
        j->OnPointerUpEvent().AddListener([this](Vector3 p) { log.push_back(Format("up", p.x, p.y)); });
    }

    static void Press(const Vector2& p) { kitchen::testing::Finger{}.Press(p); }
    static void Move(const Vector2& p) { kitchen::testing::Finger{}.Move(p); }
    static void Release() { kitchen::testing::Finger{}.Release(); }
    // The UI drag call alone, at a screen pixel.
    static void DragTo(Joystick* j, const Vector2& p) {
        // Just the position is filled in, and no press comes before the drag.
        engine::PointerEventData data;
        data.position = p;
        j->OnDrag(data);
    }

    engine::Canvas* canvas = nullptr;
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;
    Log log;
};

// The joystick through the UI event system, on an overlay canvas and on a
// canvas seen through the GUI camera.
class JoystickThroughTouches : public JoystickTest, public ::testing::WithParamInterface<bool> {
protected:
    // The base set-up has to come first, as it makes the canvas that is switched to camera mode
    // here.
    void SetUp() override {
        JoystickTest::SetUp();
        if (GetParam()) {
            auto* camera = GameObject::Create("GuiCamera")->AddComponent<engine::Camera>();
            auto* gui = GameObject::Create("GUI")->AddComponent<kitchen::GUIManager>();
            gui->guiCamera = camera;
            canvas->SetWorldCamera(camera);
            canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            // Brings the canvas up to date with its new camera before the test body builds the
            // joystick under it.
            engine::Canvas::ForceUpdateCanvases();
        }
    }
};

// Runs the whole gesture and expects the same log for both canvas modes.
TEST_P(JoystickThroughTouches, PressDragAndReleaseRaiseTheEventsInOrder) {
    Joystick* joystick = MakeJoystick(canvas->GetRectTransform());

    Press({200, 300});
    // A press first goes through the drag handling, which raises the first three events, then
    // raises the two down events and a second "dragged". At the centre the direction is 0,0.
    EXPECT_EQ(log, (Log{"joystick-drag 0,0", "joystick-move 200,300", "dragged 200,300", "joystick-down 200,300",
                        "down 200,300", "dragged 200,300"}));
    log.clear();

    // The offset (60, 80) over the radius of 100 pixels gives (0.6, 0.8), of length 1. Times the
    // radius of 50 units, the handle moves to (30, 40).
    Move({260, 380});
    EXPECT_EQ(log, (Log{"joystick-drag 0.6,0.8", "joystick-move 260,380", "dragged 260,380"}));
    EXPECT_NEAR(handle->GetAnchoredPosition().x, 30.0f, 1e-3f);
    EXPECT_NEAR(handle->GetAnchoredPosition().y, 40.0f, 1e-3f);
    log.clear();

    Move({170, 260});
    EXPECT_EQ(log, (Log{"joystick-drag -0.3,-0.4", "joystick-move 170,260", "dragged 170,260"}));
    log.clear();

    Release();
    // The joystick-up event carries the last direction, so it must be raised before the direction
    // is reset to zero.
    EXPECT_EQ(log, (Log{"joystick-up -0.3,-0.4", "up 170,260"}));
    EXPECT_EQ(joystick->Direction(), Vector2(0.0f));
    EXPECT_EQ(handle->GetAnchoredPosition(), Vector2(0.0f));
}

// Names the two runs by canvas kind, so a failure shows which mode broke.
INSTANTIATE_TEST_SUITE_P(Canvases, JoystickThroughTouches, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GuiCamera" : "Overlay"; });

// Builds its own joystick because the negative settings and the off-centre knob have to be in
// place before the component starts. Start must make both settings positive, and the setters must
// do the same afterwards.
TEST_F(JoystickTest, StartCentresTheHandleAndTakesAbsoluteSettings) {
    RectTransform* area = uitest::MakeRect(canvas->GetRectTransform(), "Area", Rect{0, 0, 540, 960});
    area->GetGameObject()->SetActive(false);
    auto* j = area->GetGameObject()->AddComponent<kitchen::FixedJoystick>();
    RectTransform* bg = uitest::MakeRect(area, "Bg", Rect{10, 10, 100, 100});
    RectTransform* knob = uitest::MakeRect(bg, "Knob", Rect{5, 5, 20, 20});
    j->background = bg;
    j->handle = knob;
    j->handleRange = -2.0f;
    j->deadZone = -0.3f;
    area->GetGameObject()->SetActive(true);
    Engine::Step();
    EXPECT_EQ(j->HandleRange(), 2.0f);
    EXPECT_EQ(j->DeadZone(), 0.3f);
    EXPECT_EQ(bg->GetPivot(), Vector2(0.5f));
    EXPECT_EQ(knob->GetAnchorMin(), Vector2(0.5f));
    EXPECT_EQ(knob->GetAnchorMax(), Vector2(0.5f));
    EXPECT_EQ(knob->GetPivot(), Vector2(0.5f));
    EXPECT_EQ(knob->GetAnchoredPosition(), Vector2(0.0f));
    j->SetDeadZone(-0.5f);
    j->SetHandleRange(-0.5f);
    EXPECT_EQ(j->DeadZone(), 0.5f);
    EXPECT_EQ(j->HandleRange(), 0.5f);
}

// Drives one joystick through a table of pointer positions and settings, and checks direction and
// handle separately because snapping changes the first but not the second.
TEST_F(JoystickTest, InputIsLimitedShapedAndSnapped) {
    struct Case {
        const char* name;
        Vector2 pointer;  // pixels; the centre is (200, 300), the radius 100
        float deadZone;
        AxisOptions axis;
        bool snapX, snapY;
        Vector2 direction;
        Vector2 handle;  // units, with handleRange 1
    };
    // 100 / sqrt(2): a pointer offset by this much on both axes lies exactly on the radius, at 45
    // degrees.
    const float d = 70.710678f;
    // Worked rows: (210, 300) is 0.1 from the centre, inside the dead zone of 0.2, and gives 0;
    // (230, 300) is 0.3 and stays 0.3, not rescaled from the zone's edge. At (290, 310) the input
    // (0.9, 0.1) snaps to (1, 0), while the handle stays at (45, 5).
    const Case cases[] = {
        {"twice the radius is cut to length 1", {400, 300}, 0.0f, AxisOptions::Both, false, false, {1, 0}, {50, 0}},
        {"inside the dead zone is none", {210, 300}, 0.2f, AxisOptions::Both, false, false, {0, 0}, {0, 0}},
        {"just past the dead zone counts", {230, 300}, 0.2f, AxisOptions::Both, false, false, {0.3f, 0}, {15, 0}},
        {"horizontal only", {260, 380}, 0.0f, AxisOptions::Horizontal, false, false, {0.6f, 0}, {30, 0}},
        {"vertical only", {260, 380}, 0.0f, AxisOptions::Vertical, false, false, {0, 0.8f}, {0, 40}},
        {"straight up snaps x to 0", {200, 350}, 0.0f, AxisOptions::Both, true, true, {0, 1}, {0, 25}},
        {"45 degrees snaps both", {200 + d, 300 + d}, 0.0f, AxisOptions::Both, true, true, {1, 1}, {35.355f, 35.355f}},
        {"down-left snaps to -1", {200 - d, 300 - d}, 0.0f, AxisOptions::Both, true, true, {-1, -1},
         {-35.355f, -35.355f}},
        {"near horizontal snaps y to 0", {290, 310}, 0.0f, AxisOptions::Both, true, true, {1, 0}, {45, 5}},
        {"a restricted axis snaps by sign", {230, 380}, 0.0f, AxisOptions::Horizontal, true, false, {1, 0}, {15, 0}},
    };
    Joystick* j = MakeJoystick(canvas->GetRectTransform());
    for (const Case& c : cases) {
        // The joystick keeps its settings between cases, so all four are set each time and the
        // name of the case is added to a failure.
        SCOPED_TRACE(c.name);
        j->SetDeadZone(c.deadZone);
        j->SetAxisOptions(c.axis);
        j->SetSnapX(c.snapX);
        j->SetSnapY(c.snapY);
        DragTo(j, c.pointer);
        EXPECT_NEAR(j->Horizontal(), c.direction.x, 1e-4f);
        EXPECT_NEAR(j->Vertical(), c.direction.y, 1e-4f);
        EXPECT_NEAR(handle->GetAnchoredPosition().x, c.handle.x, 1e-2f);
        EXPECT_NEAR(handle->GetAnchoredPosition().y, c.handle.y, 1e-2f);
    }
}

// The pointer is two radii out, so the input is cut to 1 and the handle moves 1 * 50 * 0.5 = 25
// units. The range must not reduce the direction, which stays 1.
TEST_F(JoystickTest, HandleRangeScalesTheHandlesTravel) {
    Joystick* j = MakeJoystick(canvas->GetRectTransform());
    j->SetHandleRange(0.5f);
    DragTo(j, {400, 300});
    EXPECT_NEAR(handle->GetAnchoredPosition().x, 25.0f, 1e-3f);
    EXPECT_NEAR(j->Horizontal(), 1.0f, 1e-5f);
}

TEST_F(JoystickTest, OutsideACanvasItLogsAndGivesNoStickInput) {
    // Made before the joystick, since the error is logged while MakeJoystick runs.
    engine::LogCapture cap;
    auto* loose = GameObject::Create("Loose");
    loose->AddComponent<RectTransform>();
    Joystick* j = MakeJoystick(loose->GetTransform());
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "The Joystick is not placed inside a canvas"));

    // The touch is given to Input as well, and the handler is then called directly instead of
    // through the event system.
    Input::TouchDown(0, {260, 380});
    Engine::Step();
    engine::PointerEventData data;
    data.position = Vector2(260, 380);
    j->OnPointerDown(data);
    EXPECT_EQ(log, (Log{"joystick-drag 0,0", "joystick-move 260,380", "dragged 260,380", "joystick-down 260,380",
                        "down 260,380", "dragged 260,380"}))
        << "the pointer still reaches the game";
    EXPECT_EQ(j->Direction(), Vector2(0.0f));
    EXPECT_EQ(handle->GetAnchoredPosition(), Vector2(0.0f));
}

// A zero width means a zero radius on x, where dividing would give NaN or infinity. The whole
// direction must then be zero, y included although the height is 100, while the position events go
// on as usual.
TEST_F(JoystickTest, ABackgroundWithoutSizeGivesNoStickInput) {
    Joystick* j = MakeJoystick(canvas->GetRectTransform(), Vector2(0, 100));
    Press({200, 300});
    Move({260, 380});
    EXPECT_EQ(j->Direction(), Vector2(0.0f));
    EXPECT_FALSE(std::isnan(handle->GetAnchoredPosition().x));
    EXPECT_EQ(log.back(), "dragged 260,380");
    Release();
    EXPECT_EQ(log.back(), "up 260,380");
}

// The background is hidden from the start and is centred on the finger at the press, so the
// direction begins at zero wherever the press lands. From (700, 1100) to (760, 1180) is (60, 80)
// pixels, hence 0.6 horizontally.
TEST_F(JoystickTest, AFloatingBackgroundAppearsUnderTheFingerAndHidesOnRelease) {
    auto* j = MakeJoystick<kitchen::FloatingJoystick>(canvas->GetRectTransform());
    EXPECT_FALSE(background->GetGameObject()->ActiveSelf());
    Press({700, 1100});
    EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(background->GetPosition().x, 700.0f, 1e-2f);
    EXPECT_NEAR(background->GetPosition().y, 1100.0f, 1e-2f);
    EXPECT_EQ(j->Direction(), Vector2(0.0f));
    Move({760, 1180});
    EXPECT_NEAR(j->Horizontal(), 0.6f, 1e-4f);
    Release();
    EXPECT_FALSE(background->GetGameObject()->ActiveSelf());
    EXPECT_EQ(log.back(), "up 760,1180");
}

TEST_F(JoystickTest, ADynamicBackgroundFollowsAFingerBeyondTheThreshold) {
    auto* j = MakeJoystick<kitchen::DynamicJoystick>(canvas->GetRectTransform());
    Press({200, 300});
    // The offset is 300 pixels and one radius is allowed, so the background follows by the other
    // 200, from 200 to 400. That leaves the finger one radius away and the direction at 1.
    Move({500, 300});  // three radii away
    EXPECT_NEAR(background->GetPosition().x, 400.0f, 1e-2f) << "moved by 2 radii";
    EXPECT_NEAR(j->Horizontal(), 1.0f, 1e-5f);
    // The offset from the moved background is (80, 20), about 82 pixels and less than the radius,
    // so it stays put.
    Move({480, 320});  // within one radius of the moved background
    EXPECT_NEAR(background->GetPosition().x, 400.0f, 1e-2f);
    Release();
    EXPECT_FALSE(background->GetGameObject()->ActiveSelf());
}

// Takes one joystick through fixed, floating, dynamic and back to fixed, checking that nothing
// from one mode leaks into the next.
TEST_F(JoystickTest, AVariableJoystickSwitchesBetweenTheBehaviours) {
    auto* j = MakeJoystick<kitchen::VariableJoystick>(canvas->GetRectTransform());
    EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
    // The place where the background was laid out, in canvas units, remembered for the return to
    // fixed mode.
    EXPECT_EQ(j->FixedPosition(), Vector2(100, 150));
    Press({400, 500});
    EXPECT_EQ(background->GetAnchoredPosition(), Vector2(100, 150)) << "fixed stays put";
    Release();

    // Changing the mode takes effect at once: the background hides without waiting for a touch.
    j->SetMode(kitchen::JoystickType::Floating);
    EXPECT_FALSE(background->GetGameObject()->ActiveSelf());
    Press({400, 500});
    EXPECT_NEAR(background->GetPosition().x, 400.0f, 1e-2f);
    Move({800, 500});
    EXPECT_NEAR(background->GetPosition().x, 400.0f, 1e-2f) << "floating does not follow";
    Release();
    EXPECT_FALSE(background->GetGameObject()->ActiveSelf());

    j->SetMode(kitchen::JoystickType::Dynamic);
    Press({400, 500});
    // The finger is 400 pixels away, so the background follows by 400 - 100 = 300, from 400 to
    // 700; in floating mode the same move left it at 400.
    Move({800, 500});
    EXPECT_NEAR(background->GetPosition().x, 700.0f, 1e-2f);
    Release();

    // Must show the background again and bring it back from where the dynamic drag left it.
    j->SetMode(kitchen::JoystickType::Fixed);
    EXPECT_TRUE(background->GetGameObject()->ActiveSelf());
    EXPECT_EQ(background->GetAnchoredPosition(), Vector2(100, 150));
}

}  // namespace
