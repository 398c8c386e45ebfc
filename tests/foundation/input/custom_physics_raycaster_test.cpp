/*
 * Checks how a camera's raycaster hands touches to the pointer and drag handlers on the object
 * under them. A receiver on a box notes each call's name in a log and keeps the last input data,
 * so tests compare both the order of calls and what they carried. Input is injected first and
 * takes effect in the following engine step, so the number of steps matters to the expected log.
 */
#include "foundation/input/custom_physics_raycaster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "tests/engine/ui/ui_test_util.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;
using kitchen::InputInfo;
using Log = std::vector<std::string>;

// Implements both the touch and the drag interface, so one log shows how the two kinds of call
// interleave.
class Receiver : public engine::Component, public kitchen::IPointerTouchHandler, public kitchen::IPointerDragHandler {
public:
    // Owned by the fixture and used without a null check, so it must be set before the first event
    // arrives.
    Log* log = nullptr;
    InputInfo last;
    void PointerDown(const InputInfo& i) override { Note("down", i); }
    void PointerMove(const InputInfo& i) override { Note("move", i); }
    void PointerUp(const InputInfo& i) override { Note("up", i); }
    void PointerBeginDrag(const InputInfo& i) override { Note("begin-drag", i); }
    void PointerDrag(const InputInfo& i) override { Note("drag", i); }
    void PointerEndDrag(const InputInfo& i) override { Note("end-drag", i); }

private:
    void Note(const char* what, const InputInfo& i) {
        last = i;
        log->push_back(what);
    }
};

// A unit box at the world origin, at the screen centre (540, 960) of a
// camera 10 units behind it; rays start at its near plane, 0.3 in front.
class CustomPhysicsRaycasterTest : public kitchen::testing::EngineTest {
protected:
    // The raycaster sits on the camera's own object, and the log pointer is set before a test
    // injects input.
    void SetUp() override {
        EngineTest::SetUp();
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition(Vector3(0, 0, -10));
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<kitchen::CustomPhysicsRaycaster>();
        auto* box = GameObject::Create("Box");
        box->AddComponent<engine::BoxCollider>();
        receiver = box->AddComponent<Receiver>();
        receiver->log = &log;
    }

    engine::Camera* camera = nullptr;
    Receiver* receiver = nullptr;
    Log log;
};

// Follows one touch from press to release. On the box a move raises both "move" and "drag"; off
// the box the drag goes on alone, and the release gives "end-drag" without an "up".
TEST_F(CustomPhysicsRaycasterTest, ATouchOnTheObjectIsHandedToItsHandlers) {
    Input::TouchDown(0, {540, 960});
    Engine::Step();
    EXPECT_EQ(log, (Log{"begin-drag", "down"}));
    EXPECT_EQ(receiver->last.camera.Get(), camera);
    EXPECT_EQ(receiver->last.position, Vector2(540, 960));
    // The box's front face is at z = -0.5 and the near plane at -10 + 0.3 = -9.7, which leaves
    // 9.2.
    EXPECT_NEAR(receiver->last.raycastHit.distance, 9.2f, 1e-3f) << "from the near plane";
    Input::TouchMove(0, {545, 960});
    Engine::Step();
    Engine::Step();  // held still: nothing
    Input::TouchMove(0, {100, 100});
    Engine::Step();  // off the object: only the selected drag handler hears
    Input::TouchUp(0);
    Engine::Step();
    EXPECT_EQ(log, (Log{"begin-drag", "down", "move", "drag", "drag", "end-drag"}));
    // The position follows the finger even off the box, whereas the hit stays that of the press.
    EXPECT_EQ(receiver->last.position, Vector2(100, 100));
    EXPECT_NEAR(receiver->last.raycastHit.distance, 9.2f, 1e-3f) << "the drag keeps the hit of its press";
}

// With touch support off, the same injected input arrives as the primary pointer. The step of the
// press then also raises "move" and "drag", though the pointer has not moved; the release happens
// over the box, so "up" comes before "end-drag".
TEST_F(CustomPhysicsRaycasterTest, WithoutTouchThePrimaryPointerStandsIn) {
    Input::SetTouchSupported(false);
    Input::TouchDown(0, {540, 960});
    Engine::Step();
    EXPECT_EQ(log, (Log{"begin-drag", "down", "move", "drag"}));
    Input::TouchUp(0);
    Engine::Step();
    EXPECT_EQ(log, (Log{"begin-drag", "down", "move", "drag", "up", "end-drag"}));
}

TEST_F(CustomPhysicsRaycasterTest, ATouchOverTheUIReachesNothing) {
    uitest::MakeEventSystem();
    engine::Canvas* canvas = uitest::MakeCanvas();
    // Covers x 500 to 600 and y 900 to 1000, so the touch at (540, 960) falls on the panel with
    // the box behind it.
    uitest::MakeImage(canvas->GetRectTransform(), "Panel", engine::Rect{500, 900, 100, 100});
    Input::TouchDown(0, {540, 960});
    Engine::Step();
    Input::TouchUp(0);
    Engine::Step();
    EXPECT_TRUE(log.empty());
}

}  // namespace
