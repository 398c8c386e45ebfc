/*
 * Checks that one touch on a control inside a scroll view moves both the view's content and a
 * separate joystick. The test builds the hierarchy by hand, lets one engine step run so the
 * components settle, then feeds touches through Input and steps after each one. Joystick events
 * are gathered in a shared log, so their order can be compared as well as their number.
 */
#include "foundation/input/pass_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using Log = std::vector<std::string>;

class PassDragTest : public kitchen::testing::EngineTest {};

TEST_F(PassDragTest, AControlInsideAScrollViewDrivesTheViewAndTheJoystick) {
    uitest::MakeEventSystem();
    engine::Canvas* canvas = uitest::MakeCanvas();
    // A scroll view with wide content; the control is a page of it.
    engine::RectTransform* view = uitest::MakeImage(canvas->GetRectTransform(), "View", Rect{0, 0, 1080, 1920})
                                      ->GetRectTransform();
    auto* scroll = view->GetGameObject()->AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = uitest::MakeRect(view, "Content", Rect{0, 0, 3000, 1920});
    scroll->content = content;
    // With inertia off and movement unrestricted, the content shifts by the drag alone, so its
    // final position can be checked exactly.
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;

    // The joystick's background is centred at (500, 960) with a radius of 100.
    engine::RectTransform* stick = uitest::MakeRect(canvas->GetRectTransform(), "Stick", Rect{0, 0, 200, 200});
    engine::RectTransform* background = uitest::MakeRect(stick, "Background", Rect{500, 960, 200, 200});
    auto* joystick = stick->GetGameObject()->AddComponent<kitchen::FixedJoystick>();
    joystick->background = background;
    joystick->handle = uitest::MakeRect(background, "Handle", Rect{0, 0, 20, 20});
    Log log;
    joystick->OnPointerDownEvent().AddListener([&](Vector3) { log.push_back("down"); });
    joystick->OnJoystickPointerDragEvent().AddListener([&](Vector2) { log.push_back("drag"); });
    joystick->OnPointerUpEvent().AddListener([&](Vector3) { log.push_back("up"); });

    engine::GameObject* control = uitest::MakeImage(content, "Control", Rect{0, 0, 1080, 1920})->GetGameObject();
    auto* pass = control->AddComponent<kitchen::PassDrag>();
    pass->passToJoystick = joystick;
    // Nothing assigns the scroll view to the component; it is found from the control's place under
    // the view.
    EXPECT_EQ(pass->ScrollRect(), scroll);
    Engine::Step();

    Input::TouchDown(0, {500, 960});
    Engine::Step();
    EXPECT_EQ(log, (Log{"drag", "down"}));
    Input::TouchMove(0, {400, 960});
    Engine::Step();
    EXPECT_TRUE(scroll->IsDragging());
    Input::TouchMove(0, {300, 960});
    Engine::Step();
    // The finger travels 200 in all, but the content moves by 300 - 400 = -100, the part after the
    // move that began the drag. The joystick measures from its centre instead: -200 over a radius
    // of 100, held to -1.
    EXPECT_NEAR(content->GetAnchoredPosition().x, -100.0f, 1e-3f);
    EXPECT_NEAR(joystick->Horizontal(), -1.0f, 1e-4f);
    Input::TouchUp(0);
    Engine::Step();
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(log, (Log{"drag", "down", "drag", "drag", "up"}));
}

}  // namespace
