/*
 * Checks how a tool's position is clamped to its allowed area and how movers turn pointer and
 * joystick input into motion. A touch set on the engine input does nothing until a frame is
 * stepped: the relay then passes it to the tool, whose own update follows in the same frame.
 * Default movers follow the finger's change of position, New movers chase the point under it, and
 * a mover without a strategy stays still. The expected numbers rest on frames of 1/60 s and an
 * easing factor of 5/60, unless a test sets its own damping.
 */
#include "core/movers/mover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/movers/dough_bag_mover.h"
#include "core/movers/drag_strategy.h"
#include "core/movers/restrictive_area.h"
#include "engine/core/time.h"
#include "tests/core/movers/mover_fixture.h"

namespace kitchen::testing {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
namespace math = engine::math;

class RestrictiveAreaTest : public EngineTest {};

// Width and depth are full extents around the centre: x runs from 8 to 12 and z from 17 to 23, so
// (20, 3, 0) lands on (12, 0, 17). The ball is centred at height 0: (10, 6, 28) is off by (0, 6,
// 8), length 10, which is halved to the radius of 5 and gives (10, 3, 24).
TEST_F(RestrictiveAreaTest, RectanglePinsTheHeightAndTheBallCountsIt) {
    GameObject* centre = GameObject::Create("Centre");
    // The height of 7 is there to show that neither shape takes its height from the centre's
    // transform.
    centre->GetTransform()->SetLocalPosition({10, 7, 20});
    struct Case {
        std::string name;
        bool round;
        Vector3 in, out;
    };
    const std::vector<Case> cases = {
        {"inside the rectangle", false, {11, 3, 19}, {11, 0, 19}},
        {"beyond a corner", false, {20, 3, 0}, {12, 0, 17}},
        {"inside the ball", true, {11, 1, 20}, {11, 1, 20}},
        {"beyond the ball, height included", true, {10, 6, 28}, {10, 3, 24}},
    };
    for (const Case& c : cases) {
        RestrictiveArea area;
        area.useRoundArea = c.round;
        area.SetAreaTransform(centre->GetTransform());
        area.areaWidth = 4;
        area.areaDepth = 6;
        area.radius = 5;
        EXPECT_TRUE(Near(area.ClampPosition(c.in), c.out)) << c.name;
    }
    RestrictiveArea none;
    none.useRoundArea = true;
    none.radius = 1;
    EXPECT_TRUE(Near(none.ClampPosition({0, 0, 3}), {0, 0, 1})) << "no transform centres on the origin";
}

class MoverStrategyTest : public MoverTest {
protected:
    // The type is used for a plain Mover alone; a DoughBagMover is left with the motion it brings
    // itself, so the argument has no effect for it. The relay is redirected to the new tool, which
    // matters when a test makes several.
    template <class T = Mover>
    T* MakeTool(MoverType type, const Vector3& at = Vector3(0.0f)) {
        auto* tool = GameObject::Create("Tool")->AddComponent<T>();
        tool->GetTransform()->SetPosition(at);
        tool->restrictiveArea.useRoundArea = true;
        tool->restrictiveArea.radius = 100;
        if constexpr (std::is_same_v<T, Mover>) tool->SetMover(type);
        relay->target = tool;
        return tool;
    }
    // Valid only once SetMover has installed a strategy derived from DragStrategy, since the cast
    // is not checked.
    static const DragMotion& MotionOf(Mover* m) {
        return static_cast<DragStrategy*>(m->Strategy())->Motion();
    }
};

// One unit in 1/60 s asks for 60 units per second, and 5/60 of that is 5, which moves the tool by
// 5/60 of a unit in the frame.
TEST_F(MoverStrategyTest, AUnitOfFingerInOneFrameGivesFiveUnitsPerSecond) {
    Mover* tool = MakeTool(MoverType::Default);
    Press({0, 0, 0});
    engine::Engine::Step();
    EXPECT_TRUE(Near(MotionOf(tool).inputDelta, {0, 0, 0})) << "a press starts with no motion";

    MoveTo({1, 0, 0});
    engine::Engine::Step();
    // 60 units per second asked, k = 5/60 of it taken in the first frame.
    EXPECT_TRUE(Near(MotionOf(tool).newVel, {5, 0, 0}));
    EXPECT_TRUE(Near(tool->GetTransform()->GetPosition(), {5.0f / 60, 0, 0}));

    // No touch is moved before this frame, so the relay sends no drag and the tool has to notice
    // the missing input by itself.
    engine::Engine::Step();
    EXPECT_TRUE(Near(MotionOf(tool).newVel, {0, 0, 0})) << "the finger has stopped, so does the tool";
    const Vector3 settled = tool->GetTransform()->GetPosition();
    // Ten more frames would reveal any leftover velocity as drift.
    engine::Engine::Step(10);
    EXPECT_TRUE(Near(tool->GetTransform()->GetPosition(), settled));
}

TEST_F(MoverStrategyTest, SpeedIsCappedAndScaledPerAxis) {
    Mover* tool = MakeTool(MoverType::Default);
    // With the usual factor of 5/60 the 180 asked would yield just 15 and never meet the cap of
    // 50.
    tool->velocityDamping = 60;  // k = 1: the target is taken whole
    tool->maxVelocity = 50;
    tool->zInputMultiplier = 0;
    Press({0, 0, 0});
    engine::Engine::Step();
    MoveTo({3, 0, 3});
    engine::Engine::Step();
    EXPECT_TRUE(Near(MotionOf(tool).newVel, {50, 0, 0})) << "180 asked along x, 0 along z, capped at 50";
}

// Velocity must drop to zero in a single frame in both cases. Easing would remove merely a twelfth
// of it and let the tool slide on.
TEST_F(MoverStrategyTest, AReleaseOrARayAboveTheHorizonStopsTheToolAtOnce) {
    Mover* tool = MakeTool(MoverType::Default);
    Press({0, 0, 0});
    engine::Engine::Step();
    MoveTo({1, 0, 0});
    engine::Engine::Step();
    // Makes sure the tool really is moving, otherwise the zero after the release would prove
    // nothing.
    ASSERT_GT(math::Magnitude(MotionOf(tool).newVel), 1.0f);
    Lift();
    engine::Engine::Step();
    EXPECT_TRUE(Near(MotionOf(tool).newVel, {0, 0, 0}));

    // Tilted so that the top of the screen shows the sky.
    camera->GetTransform()->SetRotation(math::Euler(20, 0, 0));
    Press({0, 0, 0});
    engine::Engine::Step();
    MoveTo({1, 0, 0});
    engine::Engine::Step();
    ASSERT_GT(math::Magnitude(MotionOf(tool).newVel), 1.0f);
    const Vector3 before = tool->GetTransform()->GetPosition();
    // Same column, but at the very top of the screen, where the ray misses the table plane. The
    // finger has moved, yet there is no point to measure from, so the input delta is cleared along
    // with the velocity.
    engine::Input::TouchMove(0, {Over({0, 0, 0}).x, static_cast<float>(camera->GetPixelHeight())});
    engine::Engine::Step();
    EXPECT_TRUE(Near(MotionOf(tool).newVel, {0, 0, 0}));
    EXPECT_TRUE(Near(MotionOf(tool).inputDelta, {0, 0, 0}));
    EXPECT_TRUE(Near(tool->GetTransform()->GetPosition(), before));
}

// The resting place follows from similar triangles: the tool is 9 below the camera and the table
// 10, so 3 * 9 / 10 = 2.7.
TEST_F(MoverStrategyTest, ChasingSettlesWhereTheToolCoversTheFingerPoint) {
    // The tool floats 1 above the table: seen from the camera 10 above, it
    // covers the finger's point (3, 0, 0) when it stands at x = 2.7.
    Mover* tool = MakeTool(MoverType::New, {0, 1, 0});
    Press({3, 0, 0});
    engine::Engine::Step();
    EXPECT_TRUE(Near(MotionOf(tool).currentHitPosition, {3, 0, 0})) << "the press sets the point to chase";
    // Gap 3 asks for 180 per second; k = 1/12 of it is 15.
    EXPECT_TRUE(Near(tool->GetTransform()->GetPosition(), {15.0f / 60, 1, 0}));
    // The chase closes a share of the remaining gap each frame and so approaches its goal ever
    // more slowly, hence the long run and the wider tolerance.
    engine::Engine::RunFor(3.0);
    EXPECT_TRUE(Near(tool->GetTransform()->GetPosition(), {2.7f, 1, 0}, 0.01f));

    // The lift needs a frame of its own to be relayed before the finger point changes; the
    // position is noted after that.
    Lift();
    engine::Engine::Step();
    MoveTo({-3, 0, 0});
    const Vector3 released = tool->GetTransform()->GetPosition();
    engine::Engine::Step(30);
    EXPECT_TRUE(Near(tool->GetTransform()->GetPosition(), released)) << "a released tool stays";
}

// The heading is the joystick's x times the limit of its side: -0.5 * 30 = -15. The y of 0.9 has
// no influence on the expected yaw.
TEST_F(MoverStrategyTest, JoystickTurnsTheHeadingFromTheCameraUpByTheSideLimit) {
    struct Case {
        std::string name;
        float x;
        float yaw;
    };
    const std::vector<Case> cases = {
        {"full right", 1.0f, 60.0f},
        {"half left", -0.5f, -15.0f},
        {"centre", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Mover* tool = MakeTool(MoverType::Default);
        tool->maxRightRotate = 60;
        tool->maxLeftRotate = 30;
        tool->JoystickDrag({c.x, 0.9f});
        EXPECT_NEAR(math::Angle(MotionOf(tool).nextRotation, math::Euler(0, c.yaw, 0)), 0.0f, 0.05f)
            << c.name;
        engine::Engine::Step();
        // The tool turns a twelfth of the way in its first frame, so a heading of 60 degrees shows
        // as nearly 5.
        const Quaternion oneFrame = math::Lerp(Quaternion(1, 0, 0, 0), math::Euler(0, c.yaw, 0), 5.0f / 60);
        EXPECT_NEAR(math::Angle(tool->GetTransform()->GetRotation(), oneFrame), 0.0f, 0.05f) << c.name;
        // The relay still points at this tool; the next MakeTool replaces it before another frame
        // is stepped.
        engine::Destroy(tool->GetGameObject());
    }

    Mover* still = MakeTool(MoverType::Default);
    still->maxRightRotate = 60;
    // Switching rotation off stops the turn from being applied, but the wanted heading is still
    // computed.
    still->SetNeedUpdateRotation(false);
    still->JoystickDrag({1, 0});
    engine::Engine::Step(30);
    EXPECT_NEAR(math::Angle(MotionOf(still).nextRotation, math::Euler(0, 60, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(math::Angle(still->GetTransform()->GetRotation(), Quaternion(1, 0, 0, 0)), 0.0f, 0.05f);
}

TEST_F(MoverStrategyTest, FramesWithoutTimeAreSkipped) {
    // Paused at time scale 0: no step may divide by the frame's zero time.
    Mover* relative = MakeTool(MoverType::Default);
    Mover* chasing = MakeTool(MoverType::New);
    DoughBagMover* bag = MakeTool<DoughBagMover>(MoverType::Default);
    std::vector<IMover*> tools{relative, chasing, bag};
    Press({0, 0, 0});
    engine::Engine::Step();
    engine::Time::SetTimeScale(0.0f);
    MoveTo({2, 0, 1});
    // The relay serves just the bag, made last, so the events are handed to each of the three
    // tools by hand.
    for (IMover* t : tools) t->PointerDown(engine::Input::MousePosition());
    engine::Engine::Step();
    for (IMover* t : tools) t->Drag(engine::Input::MousePosition());
    engine::Engine::Step(5);
    for (IMover* t : tools) {
        const Vector3 p = t->SceneObject()->GetTransform()->GetPosition();
        EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.z)) << t->SceneObject()->GetName();
        EXPECT_TRUE(Near(p, {0, 0, 0})) << "nothing moves while paused";
    }
    engine::Time::SetTimeScale(1.0f);
    engine::Engine::Step();
    // The point (2, 0, 1) pressed during the pause is still chased: a gap of 2 asks for 120 along
    // x, a twelfth is 10, and one frame moves the tool by about 0.17.
    EXPECT_GT(chasing->GetTransform()->GetPosition().x, 0.1f) << "the chase goes on after the pause";
}

// An unknown type leaves the existing strategy object in place, shown by the unchanged pointer.
TEST_F(MoverStrategyTest, ANewStrategyOnlyForKnownTypesAndNoneMeansNoMotion) {
    Mover* tool = MakeTool(MoverType::Default);
    IABMover* first = tool->Strategy();
    tool->SetMover(static_cast<MoverType>(7));
    EXPECT_EQ(tool->Strategy(), first);

    // Built without MakeTool so that SetMover is not called; the wide area rules out clamping as
    // the reason it stays put.
    auto* idle = GameObject::Create("Idle")->AddComponent<Mover>();
    idle->restrictiveArea.useRoundArea = true;
    idle->restrictiveArea.radius = 100;
    relay->target = idle;
    Press({0, 0, 0});
    engine::Engine::Step();
    MoveTo({1, 0, 0});
    engine::Engine::Step(3);
    EXPECT_TRUE(Near(idle->GetTransform()->GetPosition(), {0, 0, 0}));
}

TEST_F(MoverStrategyTest, DoughBagDragsLikeTheDefaultAndAlwaysTurns) {
    DoughBagMover* bag = MakeTool<DoughBagMover>(MoverType::Default);
    bag->maxRightRotate = 90;
    Press({0, 0, 0});
    engine::Engine::Step();
    MoveTo({0, 0, 1});
    // Both inputs arrive before the same step, so the bag moves and turns in one frame. A twelfth
    // of the way to 90 degrees comes to roughly 7, above the 5 checked.
    bag->JoystickDrag({1, 0});
    engine::Engine::Step();
    EXPECT_TRUE(Near(bag->Motion().newVel, {0, 0, 5}));
    EXPECT_GT(math::Angle(bag->GetTransform()->GetRotation(), Quaternion(1, 0, 0, 0)), 5.0f);
    // The finger is still down and moves on, so the bag stays where it is because it is disabled
    // and not because of a release.
    bag->SetEnable(false);
    MoveTo({0, 0, 3});
    const Vector3 before = bag->GetTransform()->GetPosition();
    engine::Engine::Step(5);
    EXPECT_TRUE(Near(bag->GetTransform()->GetPosition(), before));
}

}  // namespace
}  // namespace kitchen::testing
