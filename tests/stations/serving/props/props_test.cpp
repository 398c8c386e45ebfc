/*
 * Checks two ways of moving physics bodies: an area that pulls them onto a plane, and a controller
 * that lets a finger lift and drag them. The area tests place balls in a trigger box and let
 * frames run until they settle. The drag tests project world points through a tilted camera to get
 * finger positions, then pass press, drag and release to the controller. Gravity is off on the
 * bodies, so any movement comes from the code under test.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "stations/serving/props/draggable_objects_controller.h"
#include "stations/serving/props/force_area.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/finger.h"

namespace kitchen {
namespace {

using engine::Vector2;
using engine::Vector3;

// Runs 60 frames to the second, so 0.2 s is 12 steps. The added 0.5 rounds to the nearest frame,
// so a product that lands just below a whole number loses none.
void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine::Engine::Step();
}

// The radius of 0.5 matters to the expected heights: a ball resting on a plane at height 1 has its
// centre at 1.5.
engine::Rigidbody* Ball(const Vector3& at, bool kinematic) {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    go->GetTransform()->SetPosition(at);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(kinematic);
    return body;
}

class ForceAreaTest : public testing::EngineTest {
protected:
    // The area's object stays inactive until the trigger box and the target transform are set, so
    // it never runs half assembled.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* target = engine::GameObject::Create("Plane");
        target->GetTransform()->SetPosition(Vector3(0.0f, 1.0f, 0.0f));
        // Facing up: the plane is the floor at height 1.
        target->GetTransform()->SetRotation(engine::math::LookRotation(Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 0.0f, 1.0f)));
        engine::GameObject* go = engine::GameObject::Create("Area");
        go->SetActive(false);
        auto* box = go->AddComponent<engine::BoxCollider>();
        // Centred on the origin, the box reaches 3 units each way, so balls starting at height 2.5
        // begin inside it.
        box->SetSize(Vector3(6.0f));
        box->SetIsTrigger(true);
        area = go->AddComponent<ForceArea>();
        area->toTransform = target->GetTransform();
        go->SetActive(true);
    }
    // Points at a component of the scene built by SetUp, so it is set anew for each test.
    ForceArea* area = nullptr;
};

TEST_F(ForceAreaTest, ABodyInTheAreaSettlesWithItsNearestPointOnThePlane) {
    engine::Rigidbody* ball = Ball(Vector3(0.5f, 2.5f, 0.0f), false);
    Seconds(3.0f);
    EXPECT_NEAR(ball->GetPosition().y, 1.5f, 0.01f) << "its lowest point rests at height 1";
    // The start at x 0.5 is off the plane's centre, so a pull toward the target's position instead
    // of its plane would show here.
    EXPECT_NEAR(ball->GetPosition().x, 0.5f, 0.01f) << "pulled only across the plane";
    EXPECT_LT(engine::math::Magnitude(ball->GetVelocity()), 0.01f);
    // The distance is signed along the plane's normal. A point at height 3 gives +2, which also
    // shows that the normal points up.
    EXPECT_NEAR(area->CurrentPlane().GetDistanceToPoint(Vector3(0.0f, 3.0f, 0.0f)), 2.0f, 1e-4f);
}

TEST_F(ForceAreaTest, AKinematicBodyIsLeftAloneAndARestingOneOnlyDamped) {
    engine::Rigidbody* kinematic = Ball(Vector3(-1.5f, 2.5f, 0.0f), true);
    engine::Rigidbody* resting = Ball(Vector3(1.5f, 1.5f, 0.0f), false);
    // This ball already touches the plane, so there is no height to correct. Its sideways speed of
    // 0.5 has to fade without the ball being moved up or down.
    resting->SetVelocity(Vector3(0.0f, 0.0f, 0.5f));
    Seconds(1.0f);
    EXPECT_EQ(kinematic->GetPosition(), Vector3(-1.5f, 2.5f, 0.0f));
    EXPECT_NEAR(resting->GetPosition().y, 1.5f, 1e-3f);
    EXPECT_LT(engine::math::Magnitude(resting->GetVelocity()), 0.01f) << "its velocity is driven to rest";
}

class DraggableTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The layer gets its name before the controller is activated, because the controller is
        // told its drag layer by name and not by number.
        engine::LayerMask::SetLayerName(20, "Draggable");
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->GetTransform()->SetPosition(Vector3(0.0f, 12.0f, -8.0f));
        eye->GetTransform()->SetRotation(engine::math::Euler(50.0f, 0.0f, 0.0f));
        camera = eye->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        engine::GameObject* go = engine::GameObject::Create("Controller");
        go->SetActive(false);
        controller = go->AddComponent<DraggableObjectsController>();
        controller->dragObjectsLayerName = "Draggable";
        go->SetActive(true);
    }
    void TearDown() override {
        // Layer names are static state and would otherwise carry over into later tests.
        engine::LayerMask::ResetLayerNames();
        EngineTest::TearDown();
    }

    // A box on the table, on the drag layer or not, with or without a body.
    engine::GameObject* Crate(const Vector3& at, bool onLayer, bool withBody) {
        // A unit box at height 0.5 stands with its underside at 0. The Draggable is added only
        // along with a body, so a crate without one has neither.
        engine::GameObject* go = engine::GameObject::Create("Crate");
        go->GetTransform()->SetPosition(at);
        go->SetLayer(onLayer ? 20 : 0);
        go->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f));
        if (withBody) {
            go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            go->AddComponent<Draggable>();
        }
        return go;
    }
    // Drops the depth, since a finger position has only x and y.
    Vector2 Screen(const Vector3& world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    // The finger goes down and the controller hears of it, as a player
    // controller would pass it on.
    void Press(const Vector3& world) {
        // The finger has to be down before the controller is told. The vector passed on is zero,
        // so the press position can only come from the finger.
        finger.Press(Screen(world));
        controller->PointerDown(Vector3(0.0f));
    }

    engine::Camera* camera = nullptr;
    DraggableObjectsController* controller = nullptr;
    testing::Finger finger;
};

TEST_F(DraggableTest, APressLiftsADraggableOverASecondThenItFollowsThePointerUntilReleased) {
    engine::GameObject* crate = Crate(Vector3(1.0f, 0.5f, 2.0f), true, true);
    auto* body = crate->GetComponent<engine::Rigidbody>();
    Press(Vector3(1.0f, 0.5f, 2.0f));
    ASSERT_EQ(controller->CurrentDraggableObject(), crate->GetComponent<Draggable>());
    EXPECT_TRUE(body->IsKinematic());
    // Where the press met the plane, and so the offset the object keeps.
    const Vector3 pressed = crate->GetComponent<Draggable>()->IntersectionPosition();
    // The drag plane lies at height 5, well above the crate. The camera looks down at a slant, so
    // the ray to the crate's centre crosses the plane at about (0.61, 5, -1.91), which makes the
    // offset about (0.39, 0, 3.91).
    EXPECT_NEAR(pressed.y, 5.0f, 1e-3f);
    const Vector3 offset(1.0f - pressed.x, 0.0f, 2.0f - pressed.z);
    Seconds(0.5f);
    const float halfway = crate->GetTransform()->GetPosition().y;
    // The lift runs from 0.5 to 5, with its middle at 2.75. The wide bounds leave room for the
    // shape of the curve.
    EXPECT_GT(halfway, 1.5f);
    EXPECT_LT(halfway, 4.5f);
    Seconds(0.6f);
    EXPECT_NEAR(crate->GetTransform()->GetPosition().y, 5.0f, 0.01f) << "lifted to the drag plane";
    // Following: the object keeps its offset from the pointer's point on the plane.
    finger.Move(Screen(Vector3(-2.0f, 5.0f, 3.0f)));
    controller->Drag(Vector3(0.0f));
    Seconds(0.1f);
    const Vector3 at = crate->GetTransform()->GetPosition();
    // With the offset above this is about (-1.61, 5, 6.91), so a crate that jumped to the pointer
    // itself would fail.
    const Vector3 expected = Vector3(-2.0f, 5.0f, 3.0f) + offset;
    EXPECT_LT(engine::math::Distance(at, expected), 0.02f) << at.x << " " << at.y << " " << at.z;
    finger.Release();
    controller->PointerUp(Vector3(0.0f));
    EXPECT_EQ(controller->CurrentDraggableObject(), nullptr);
    EXPECT_FALSE(body->IsKinematic()) << "put back into physics";
    const Vector3 put = crate->GetTransform()->GetPosition();
    // Without gravity the released body has nothing to move it, so the position can be compared
    // exactly.
    Seconds(0.2f);
    EXPECT_EQ(crate->GetTransform()->GetPosition(), put) << "no longer following";
}

TEST_F(DraggableTest, APressOffTheDragLayerOrOnAnObjectWithoutABodyStartsNoDrag) {
    Crate(Vector3(-2.0f, 0.5f, 2.0f), false, true);
    Crate(Vector3(2.0f, 0.5f, 2.0f), true, false);
    // The three points are a crate off the layer, a crate without a body, and an empty spot.
    for (const Vector3& at : {Vector3(-2.0f, 0.5f, 2.0f), Vector3(2.0f, 0.5f, 2.0f), Vector3(0.0f, 0.5f, 6.0f)}) {
        Press(at);
        EXPECT_EQ(controller->CurrentDraggableObject(), nullptr);
        finger.Release();
    }
}

TEST_F(DraggableTest, LiftingAgainRestartsTheLiftFromWhereTheObjectIs) {
    engine::GameObject* crate = Crate(Vector3(0.0f, 0.5f, 2.0f), true, true);
    auto* draggable = crate->GetComponent<Draggable>();
    // The press point is straight above the crate, so the lift is purely vertical, toward height
    // 5.
    draggable->PointerDown(Vector3(0.0f, 5.0f, 2.0f));
    draggable->RaiseUp(1.0f, draggable->_raiseUpCurve, Vector3(0.0f));
    Seconds(0.5f);
    const float mid = crate->GetTransform()->GetPosition().y;
    draggable->RaiseUp(1.0f, draggable->_raiseUpCurve, Vector3(0.0f));
    Seconds(0.5f);
    const float after = crate->GetTransform()->GetPosition().y;
    EXPECT_GT(after, mid);
    // One second has passed since the first lift began, enough to finish it. Being still below 4.9
    // shows that the second call started a full second of its own.
    EXPECT_LT(after, 4.9f) << "a new second of lift from the middle";
    // This brings the second lift to 1.1 s, just past its end.
    Seconds(0.6f);
    EXPECT_NEAR(crate->GetTransform()->GetPosition().y, 5.0f, 0.01f);
}

}  // namespace
}  // namespace kitchen
