/*
 * Checks a mover whose heading follows its place across the table, along with its tilt animation,
 * its drag plane and a separate holder that drives a rigidbody to a pose. Tools are children of a
 * table, so movement in the parent's space can be told apart from world movement. Touches go
 * through the engine input and the relay to the latest tool made, while some tests call the tool
 * directly to control which kind of press it gets. Motion is read from the drag strategy after
 * stepping frames, so the number of steps between an input and a check is part of each test.
 */
#include "core/movers/mover_position.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/movers/drag_strategy.h"
#include "core/movers/pd_controller_test.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "foundation/tweens/mtween_animation.h"
#include "tests/core/movers/mover_fixture.h"

namespace kitchen::testing {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

// One physics step per frame, so that each frame's relayed events meet the
// next frame's step.
class MoverPositionTest : public MoverTest {
protected:
    // The base set-up comes first because it creates the camera and relay and steps a frame; the
    // 0.02 s frame time applies from then on and gives an easing factor of 5 * 0.02 = 0.1.
    void SetUp() override {
        MoverTest::SetUp();
        engine::Engine::SetFrameTime(0.02);
        table = GameObject::Create("Table")->GetTransform();
    }

    // The round area of radius 100 keeps clamping out of these tests, and the unequal turn limits
    // expose a mix-up of sides. The relay follows one tool, so a later call takes the pointer away
    // from the earlier tool. The tilt counters belong to the fixture and add up over its tools.
    MoverPosition* MakeTool(MoverType type, const Vector3& local = Vector3(0.0f)) {
        auto* tool = GameObject::Create("Tool", table)->AddComponent<MoverPosition>();
        tool->GetTransform()->SetLocalPosition(local);
        tool->restrictiveArea.useRoundArea = true;
        tool->restrictiveArea.radius = 100;
        tool->maxRightRotate = 60;
        tool->maxLeftRotate = 30;
        auto* tilt =
            GameObject::Create("Tilt", tool->GetTransform())->AddComponent<MTweens::MTweenAnimation>();
        tilt->duration = 0.1f;
        tilt->onSetEndState.AddListener([this] { ++tiltEnds; });
        tilt->onSetBeginState.AddListener([this] { ++tiltBegins; });
        tool->tiltAnimation = tilt;
        tool->SetMover(type);
        tool->SetEnable(true);
        relay->target = tool;
        return tool;
    }
    // The cast is unchecked, so the tool must already have a strategy derived from DragStrategy.
    static const DragMotion& MotionOf(MoverPosition* m) {
        return static_cast<DragStrategy*>(m->Strategy())->Motion();
    }

    engine::Transform* table = nullptr;
    int tiltEnds = 0;
    int tiltBegins = 0;
};

TEST_F(MoverPositionTest, HeadingTurnsWithTheToolsPlaceAcrossTheTable) {
    struct Case {
        std::string name;
        float x;
        float turn;
    };
    // Limits 5 to either side; 60 degrees to the right, 30 to the left.
    const std::vector<Case> cases = {
        {"centre uses the left side and turns by nothing", 0.0f, 0.0f},
        {"halfway right", 2.5f, 30.0f},
        {"at the right limit", 5.0f, 60.0f},
        {"beyond the right limit", 8.0f, 60.0f},
        {"halfway left", -2.5f, -15.0f},
        {"beyond the left limit", -9.0f, -30.0f},
    };
    for (const Case& c : cases) {
        for (MoverType type : {MoverType::Default, MoverType::New}) {
            MoverPosition* tool = MakeTool(type, {c.x, 0, 0});
            EXPECT_NEAR(tool->PositionTurn(), c.turn, 1e-4f) << c.name;
            tool->JoystickDrag({-1, -1});  // the joystick's own values do not count
            EXPECT_NEAR(math::Angle(MotionOf(tool).nextRotation, math::Euler(0, c.turn, 0)), 0.0f, 0.05f)
                << c.name;
            engine::Destroy(tool->GetGameObject());
        }
    }
    // The centre belongs to the left side, so a zero left limit at x = 0 is the case where both
    // parts of the division are zero. A NaN would fail the equality below.
    MoverPosition* pinned = MakeTool(MoverType::Default);
    pinned->maxLeftPosition = 0;
    EXPECT_EQ(pinned->PositionTurn(), 0.0f) << "a zero limit turns by nothing rather than by 0/0";
}

// The finger moves along world +x, but its motion is applied as local motion of the turned table,
// so the tool travels along world -z. The second velocity is 5 + 0.1 * (50 - 5) = 9.5, and the two
// steps add up to (5 + 9.5) * 0.02 = 0.29 units.
TEST_F(MoverPositionTest, DragMovesTheToolInItsParentsSpaceAtEachPhysicsStep) {
    table->SetPosition({0, 0, 0});
    table->SetRotation(math::Euler(0, 90, 0));  // local +x is world -z
    MoverPosition* tool = MakeTool(MoverType::Default);
    Press({0, 0, 0});
    // Two frames let the press be relayed and then met by a physics step before the finger moves.
    engine::Engine::Step(2);
    MoveTo({1, 0, 0});
    // The drag is relayed in the update after this frame's physics step; the
    // next step takes 5 of the 50 asked (k = 5 * 0.02), the one after that
    // 9.5 before it sees that the finger has stopped.
    engine::Engine::Step(2);
    EXPECT_TRUE(Near(MotionOf(tool).newVel, {5, 0, 0}));
    engine::Engine::Step();
    EXPECT_TRUE(Near(MotionOf(tool).newVel, {0, 0, 0})) << "stopped after the finger stopped";
    EXPECT_TRUE(Near(tool->GetTransform()->GetLocalPosition(), {5 * 0.02f + 9.5f * 0.02f, 0, 0}));
    EXPECT_TRUE(Near(tool->GetTransform()->GetPosition(), {0, 0, -(5 * 0.02f + 9.5f * 0.02f)}));
}

TEST_F(MoverPositionTest, TiltPlaysOncePerPressAndRelease) {
    struct Case {
        MoverType type;
        bool byJoystick;
    };
    // Each mover type is paired with the kind of press that tilts it: the pointer for Default, the
    // joystick for New.
    for (const Case& c : {Case{MoverType::Default, false}, Case{MoverType::New, true}}) {
        tiltEnds = tiltBegins = 0;
        MoverPosition* tool = MakeTool(c.type);
        // The second round shows that the animation can play again after it has been run back.
        for (int round = 1; round <= 2; ++round) {
            if (c.byJoystick)
                tool->JoystickPointerDown({0, 0, 0});
            else
                tool->PointerDown({0, 0, 0});
            // Ten frames last 0.2 s, twice the tilt's duration, so the end event has had time to
            // fire.
            engine::Engine::Step(10);
            EXPECT_EQ(tiltEnds, round) << static_cast<int>(c.type);
            if (c.byJoystick)
                tool->JoystickPointerUp({0, 0, 0});
            else
                tool->PointerUp({0, 0, 0});
            engine::Engine::Step(10);
            EXPECT_EQ(tiltBegins, round) << static_cast<int>(c.type);
        }
        // The other kind of press does not tilt.
        if (c.byJoystick)
            tool->PointerDown({0, 0, 0});
        else
            tool->JoystickPointerDown({0, 0, 0});
        engine::Engine::Step(10);
        EXPECT_EQ(tiltEnds, 2) << static_cast<int>(c.type);
        engine::Destroy(tool->GetGameObject());
    }
}

TEST_F(MoverPositionTest, ChasingDragPlaneTiltsWithTheTool) {
    MoverPosition* tool = MakeTool(MoverType::New);
    tool->GetTransform()->SetRotation(math::Euler(0, 0, 30));
    tool->rotationDamping = 0;  // keeps the tilt
    // Without the relay the direct call below is the one press this tool receives.
    relay->target = nullptr;
    tool->PointerDown({0, 0, 0});
    engine::Engine::Step();
    const engine::Plane& plane = MotionOf(tool).plane;
    EXPECT_TRUE(Near(plane.normal, tool->GetTransform()->Up()));
    // The tool stands at the origin, so a plane through it has distance 0 whatever its tilt.
    EXPECT_NEAR(plane.distance, 0.0f, 1e-5f);
}

// The press is away from the origin, so the zero point expected after enabling cannot be confused
// with the touch itself.
TEST_F(MoverPositionTest, EnablingForgetsThePreviousTouch) {
    MoverPosition* tool = MakeTool(MoverType::Default);
    Press({2, 0, 2});
    engine::Engine::Step(2);
    ASSERT_TRUE(Near(MotionOf(tool).previousTouchPosition, {2, 0, 2}));
    tool->SetEnable(false);
    EXPECT_FALSE(tool->IsEnabled());
    tool->SetEnable(true);
    EXPECT_TRUE(Near(MotionOf(tool).previousTouchPosition, {0, 0, 0}));
}

// The box starts about 2.4 units and 45 degrees away from the holder's pose, far outside the
// tolerances of 0.05 units and 2 degrees.
TEST_F(MoverPositionTest, PdHolderBringsABodyBackToItsPose) {
    GameObject* holder = GameObject::Create("Holder");
    holder->GetTransform()->SetPositionAndRotation({0, 2, 0}, math::Euler(0, 45, 0));
    GameObject* box = GameObject::Create("Box");
    box->GetTransform()->SetPosition({1, 0, 1});
    box->AddComponent<engine::BoxCollider>();
    auto* body = box->AddComponent<engine::Rigidbody>();
    // A constant pull would leave a spring-and-damper hold resting slightly off its target, so
    // gravity is turned off to check the pose itself.
    body->SetUseGravity(false);
    auto* pd = holder->AddComponent<PDControllerTest>();
    pd->body = body;
    pd->positionFrequency = 4;
    pd->positionDamping = 1;
    pd->angleFrequency = 4;
    pd->angleDamping = 1;
    // At 0.02 s a frame this is 200 frames for the swing to die out.
    engine::Engine::RunFor(4.0);
    EXPECT_TRUE(Near(box->GetTransform()->GetPosition(), {0, 2, 0}, 0.05f));
    EXPECT_NEAR(math::Angle(box->GetTransform()->GetRotation(), math::Euler(0, 45, 0)), 0.0f, 2.0f);
}

}  // namespace
}  // namespace kitchen::testing
