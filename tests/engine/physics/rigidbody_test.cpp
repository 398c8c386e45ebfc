/*
 * Checks how bodies move: falling and coming to rest, drag, force modes, turning, constraints,
 * kinematic motion, sleeping, centre of mass and repeatability. A typical test builds a scene with
 * the fixture's helpers, sets up the body, advances a known number of 0.02 s steps and compares
 * the result with a value worked out by hand. Velocity changes from impulses can be read at once,
 * while continuous forces and kinematic targets take effect at the next step. The tests of drag,
 * force modes and spin turn gravity off so that it does not mix in.
 */
#include <cmath>

#include <ostream>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/util/math.h"
#include "tests/engine/physics/physics_fixture.h"

namespace kitchen::testing {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

class RigidbodyTest : public PhysicsTest {};

// One shape dropped on the ground and the height its centre must settle at, which is half the
// height of the default shape: 0.5 for the box and sphere, 1 for the upright capsule.
struct RestCase {
    const char* name;
    int shape;  // 0 box, 1 sphere, 2 capsule
    float restY;
    friend void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }
};

class BodyComesToRest : public RigidbodyTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(BodyComesToRest, OnTheBoxBelow) {
    MakeGround();
    auto* go = engine::GameObject::Create("Body");
    go->GetTransform()->SetPosition({0.3f, 3.0f, -0.2f});
    switch (GetParam().shape) {
        case 0: go->AddComponent<engine::BoxCollider>(); break;
        case 1: go->AddComponent<engine::SphereCollider>(); break;
        default: go->AddComponent<engine::CapsuleCollider>(); break;
    }
    auto* rb = AddBody(go);
    // 4 seconds: the drop of 2 to 2.5 units takes about 0.7 s, and the rest is for settling.
    Steps(200);
    const Vector3 p = go->GetTransform()->GetPosition();
    EXPECT_NEAR(p.y, GetParam().restY, 0.02f);
    EXPECT_NEAR(p.x, 0.3f, 0.02f);
    EXPECT_NEAR(p.z, -0.2f, 0.02f);
    EXPECT_LT(engine::math::Magnitude(rb->GetVelocity()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BodyComesToRest,
                         ::testing::Values(RestCase{"Box", 0, 0.5f}, RestCase{"Sphere", 1, 0.5f},
                                           RestCase{"Capsule", 2, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, FallsUnderGravityWithoutAnythingBelow) {
    auto* go = MakeBox("Body", {0.0f, 10.0f, 0.0f}, Vector3(1.0f));
    auto* rb = AddBody(go);
    Steps(50);  // one second
    EXPECT_NEAR(rb->GetVelocity().y, -9.81f, 0.01f);
    // Adding gravity to the velocity before moving, step by step, falls 9.81 * 0.0004 * 1275 =
    // 5.00 instead of 4.905; the 0.15 tolerance has room for that.
    EXPECT_NEAR(go->GetTransform()->GetPosition().y, 10.0f - 0.5f * 9.81f, 0.15f);
}

struct DragCase {
    float drag;
    float angularDrag;
};

class DragDamps : public RigidbodyTest, public ::testing::WithParamInterface<DragCase> {};

// Each step divides the velocity by 1 + drag * 0.02. Drag 1 leaves 10 / 1.02^50, about 3.72, after
// 50 steps; drag 5 leaves 10 / 1.1^50, about 0.085. The tolerances are relative, so the small
// results are held as tightly as the large ones.
TEST_P(DragDamps, EveryStepByOneOverOnePlusDragTimesDt) {
    auto* rb = AddBody(MakeSphere("Body", {0.0f, 0.0f, 0.0f}, 0.5f));
    rb->SetUseGravity(false);
    rb->SetDrag(GetParam().drag);
    rb->SetAngularDrag(GetParam().angularDrag);
    rb->SetVelocity({10.0f, 0.0f, 0.0f});
    rb->SetAngularVelocity({0.0f, 3.0f, 0.0f});
    Steps(50);
    const double linear = 10.0 / std::pow(1.0 + GetParam().drag * 0.02, 50);
    const double angular = 3.0 / std::pow(1.0 + GetParam().angularDrag * 0.02, 50);
    EXPECT_NEAR(rb->GetVelocity().x, linear, linear * 1e-3);
    EXPECT_NEAR(rb->GetAngularVelocity().y, angular, angular * 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Values, DragDamps,
                         ::testing::Values(DragCase{0.0f, 0.0f}, DragCase{1.0f, 0.05f}, DragCase{5.0f, 2.0f}));

// What a push of 4 does to mass 2 in one step: Force gives 4 * 0.02 / 2 = 0.04, Acceleration
// ignores mass and gives 0.08, Impulse ignores the step and gives 4 / 2 = 2, VelocityChange
// ignores both and gives 4.
struct ForceCase {
    ForceMode mode;
    float expectedVelocity;  // after one step, mass 2, push 4
};

class ForceModes : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByMassAndStep) {
    auto* rb = AddBody(MakeSphere("Body", {0.0f, 0.0f, 0.0f}, 0.5f), 2.0f);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    rb->AddForce({4.0f, 0.0f, 0.0f}, GetParam().mode);
    Steps(1);
    EXPECT_NEAR(rb->GetVelocity().x, GetParam().expectedVelocity, 1e-4f);
    // Continuous pushes last one step only.
    Steps(1);
    EXPECT_NEAR(rb->GetVelocity().x, GetParam().expectedVelocity, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 0.04f}, ForceCase{ForceMode::Acceleration, 0.08f},
                                           ForceCase{ForceMode::Impulse, 2.0f},
                                           ForceCase{ForceMode::VelocityChange, 4.0f}));

TEST_F(RigidbodyTest, AngularVelocityTurnsTheTransformTheEngineWay) {
    auto* go = MakeSphere("Body", {0.0f, 0.0f, 0.0f}, 0.5f);
    auto* rb = AddBody(go);
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity({0.0f, 2.0f, 0.0f});
    // A point on +x moves towards -z when turning about +y.
    const Vector3 pv = rb->GetPointVelocity({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(pv.z, -2.0f, 1e-4f);
    EXPECT_NEAR(pv.x, 0.0f, 1e-4f);
    Steps(25);  // 0.5 s: one radian
    const engine::Quaternion expected = engine::math::AngleAxis(engine::math::Rad2Deg, {0.0f, 1.0f, 0.0f});
    EXPECT_LT(engine::math::Angle(go->GetTransform()->GetRotation(), expected), 0.1f);
}

TEST_F(RigidbodyTest, ForceAtAnOffsetAlsoTurnsTheBody) {
    auto* rb = AddBody(MakeSphere("Body", {0.0f, 0.0f, 0.0f}, 0.5f));
    rb->SetUseGravity(false);
    rb->AddForceAtPosition({0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    // No step has run: an impulse changes the velocity at once, here by 1 / mass 1.
    EXPECT_NEAR(rb->GetVelocity().z, 1.0f, 1e-5f);
    // r x F = (1,0,0) x (0,0,1) = (0,-1,0): the same sign as the point velocity above.
    EXPECT_LT(rb->GetAngularVelocity().y, -0.1f);
}

TEST_F(RigidbodyTest, KinematicBodyMovesByMovePositionWithThatVelocity) {
    auto* go = MakeBox("Mover", {0.0f, 0.0f, 0.0f}, Vector3(1.0f));
    auto* rb = AddBody(go);
    rb->SetIsKinematic(true);
    rb->MovePosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(go->GetTransform()->GetPosition(), Vector3(0.0f));  // at the next step
    Steps(1);
    EXPECT_NEAR(go->GetTransform()->GetPosition().x, 1.0f, 1e-5f);
    // One unit covered in 0.02 s. With no new target the next step brings the velocity back to 0
    // and leaves the pose alone.
    EXPECT_NEAR(rb->GetVelocity().x, 50.0f, 1e-2f);
    Steps(1);
    EXPECT_NEAR(go->GetTransform()->GetPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(rb->GetVelocity().x, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndForcesAndPushesDynamicOnes) {
    auto* pusher = MakeBox("Pusher", {-2.0f, 0.5f, 0.0f}, Vector3(1.0f));
    auto* kin = AddBody(pusher);
    kin->SetIsKinematic(true);
    kin->AddForce({100.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    MakeGround();
    auto* ball = MakeSphere("Ball", {0.0f, 0.5f, 0.0f}, 0.5f);
    AddBody(ball);
    // The pusher's front face goes from x -1.5 to 0.5 at 2 units per second and meets the ball's
    // side at -0.5 halfway, so the ball must end in front of it.
    for (int i = 1; i <= 50; ++i) {
        kin->MovePosition({-2.0f + 0.04f * i, 0.5f, 0.0f});
        Steps(1);
    }
    EXPECT_NEAR(pusher->GetTransform()->GetPosition().y, 0.5f, 1e-5f);
    EXPECT_GT(ball->GetTransform()->GetPosition().x, 0.5f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsTheBody) {
    MakeGround();
    auto* go = MakeBox("Body", {0.0f, 0.5f, 0.0f}, Vector3(1.0f));
    auto* rb = AddBody(go);
    Steps(20);
    // One step of gravity lowers it by only about 0.004, so a height between 4.9 and 5 shows the
    // new pose was taken up and physics went on from there.
    go->GetTransform()->SetPosition({2.0f, 5.0f, 0.0f});
    Steps(1);
    const Vector3 p = go->GetTransform()->GetPosition();
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_LT(p.y, 5.0f);
    EXPECT_GT(p.y, 4.9f);
    EXPECT_LT(rb->GetVelocity().y, 0.0f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    auto* go = MakeSphere("Body", {0.0f, 0.0f, 0.0f}, 0.5f);
    auto* rb = AddBody(go);
    rb->SetUseGravity(false);
    // x is frozen against the velocity and rotation against the torque, while z stays free and
    // covers 10 * 0.02 = 0.2.
    rb->SetConstraints(engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezeRotation);
    rb->SetVelocity({1.0f, 0.0f, 1.0f});
    rb->AddTorque({0.0f, 5.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(10);
    const Vector3 p = go->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_NEAR(p.z, 0.2f, 1e-3f);
    EXPECT_LT(engine::math::Angle(go->GetTransform()->GetRotation(), engine::Quaternion(1, 0, 0, 0)), 1e-3f);
}

TEST_F(RigidbodyTest, GravitySwitchAndGlobalGravity) {
    auto* floating = AddBody(MakeSphere("Floating", {0.0f, 0.0f, 0.0f}, 0.5f));
    floating->SetUseGravity(false);
    auto* falling = AddBody(MakeSphere("Falling", {5.0f, 0.0f, 0.0f}, 0.5f));
    Steps(10);
    EXPECT_EQ(floating->GetVelocity(), Vector3(0.0f));
    EXPECT_LT(falling->GetVelocity().y, -1.0f);

    engine::Physics::SetGravity({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(engine::Physics::GetGravity(), Vector3(3.0f, 0.0f, 0.0f));
    // Only the gain over the next ten steps counts: 3 * 10 * 0.02 = 0.6.
    const float vx = falling->GetVelocity().x;
    Steps(10);
    EXPECT_NEAR(falling->GetVelocity().x - vx, 0.6f, 1e-3f);
    EXPECT_EQ(floating->GetVelocity(), Vector3(0.0f));
}

TEST_F(RigidbodyTest, SleepHoldsTheBodyUntilItIsPushed) {
    auto* rb = AddBody(MakeSphere("Body", {0.0f, 5.0f, 0.0f}, 0.5f));
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    // The body hangs in mid-air: asleep it gets no gravity. The push along z wakes it at once, and
    // then it falls.
    Steps(10);
    EXPECT_EQ(rb->GetVelocity(), Vector3(0.0f));
    rb->AddForce({0.0f, 0.0f, 1.0f}, ForceMode::VelocityChange);
    EXPECT_FALSE(rb->IsSleeping());
    Steps(1);
    EXPECT_LT(rb->GetVelocity().y, 0.0f);
    rb->Sleep();
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepOnItsOwn) {
    MakeGround();
    auto* rb = AddBody(MakeBox("Body", {0.0f, 0.5f, 0.0f}, Vector3(1.0f)));
    Steps(200);
    EXPECT_TRUE(rb->IsSleeping());
}

// A turn lets a body sleep while it carries no more energy than the slowest
// drift that does: a crumb may rock where a loaf must stop first.
struct SpinCase {
    const char* name;
    float radius;
    float spin;  // radians per second
    bool sleeps;
    friend void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }
};

class SpinningBody : public RigidbodyTest, public ::testing::WithParamInterface<SpinCase> {};

// With no gravity and no angular drag the spin does not fade by itself, so only the sleep rule can
// stop it.
TEST_P(SpinningBody, SleepsOnlyWhileItsTurnIsSlowForItsSize) {
    engine::Physics::SetGravity(Vector3(0.0f));
    auto* rb = AddBody(MakeSphere("Body", {0.0f, 0.0f, 0.0f}, GetParam().radius));
    rb->SetAngularDrag(0.0f);
    rb->SetAngularVelocity({0.0f, GetParam().spin, 0.0f});
    Steps(150);  // three seconds
    EXPECT_EQ(rb->IsSleeping(), GetParam().sleeps);
}

// Radius times spin sorts the cases: 0.01 and 0.025 fall asleep, 0.06 and 0.25 stay awake. Spin
// alone could not: 0.5 lets the crumb sleep but keeps the ball awake.
INSTANTIATE_TEST_SUITE_P(Sizes, SpinningBody,
                         ::testing::Values(SpinCase{"CrumbRocking", 0.02f, 0.5f, true},
                                           SpinCase{"CrumbTurning", 0.02f, 3.0f, false},
                                           SpinCase{"BallRocking", 0.5f, 0.5f, false},
                                           SpinCase{"BallAlmostStill", 0.5f, 0.05f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A still kinematic platform lets what rests on it fall asleep; however the
// platform then moves, the body wakes and follows physics again.
struct PlatformMove {
    const char* name;
    // Called before each step with the frame number, from 0. A plain function pointer, so the
    // lambdas given cannot capture anything.
    void (*move)(Rigidbody& platform, int frame);
    bool falls;  // ends below the platform's old top; else rides up with it
    friend void PrintTo(const PlatformMove& c, std::ostream* os) { *os << c.name; }
};

class KinematicPlatform : public RigidbodyTest, public ::testing::WithParamInterface<PlatformMove> {};

TEST_P(KinematicPlatform, LetsARestingBodySleepAndWakesItWhenItMoves) {
    auto* platform = AddBody(MakeBox("Platform", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f}));
    platform->SetIsKinematic(true);
    auto* rb = AddBody(MakeBox("Box", {0.0f, 0.5f, 0.0f}, Vector3(1.0f)));
    Steps(200);
    ASSERT_TRUE(rb->IsSleeping());
    for (int frame = 0; frame < 25; ++frame) {
        GetParam().move(*platform, frame);
        Steps(1);
    }
    EXPECT_FALSE(rb->IsSleeping());
    // After 25 frames, 0.5 s, a free fall from 0.5 ends near -0.75; on the raised platform the box
    // ends near 0.5 + 25 * 0.02 = 1.
    const float y = rb->GetTransform()->GetPosition().y;
    if (GetParam().falls)
        EXPECT_LT(y, -0.5f);
    else
        EXPECT_GT(y, 0.9f);
}

// The first two moves differ in kind: setting the transform is a teleport, MovePosition covers the
// distance as motion within one step. Both act in frame 0 only, and the box must keep falling
// afterwards.
INSTANTIATE_TEST_SUITE_P(
    Moves, KinematicPlatform,
    ::testing::Values(
        PlatformMove{"TeleportedAway",
                     [](Rigidbody& p, int frame) {
                         if (frame == 0) p.GetTransform()->SetPosition({0.0f, -0.5f, 50.0f});
                     },
                     true},
        PlatformMove{"MovedAwayInOneStep",
                     [](Rigidbody& p, int frame) {
                         if (frame == 0) p.MovePosition({0.0f, -0.5f, 50.0f});
                     },
                     true},
        PlatformMove{"Raised", [](Rigidbody& p, int frame) { p.MovePosition({0.0f, -0.5f + 0.02f * float(frame + 1), 0.0f}); },
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, InvalidValuesAreLoggedAndKept) {
    auto* rb = AddBody(MakeSphere("Body", {0.0f, 0.0f, 0.0f}, 0.5f), 3.0f);
    engine::LogCapture cap;
    rb->SetMass(0.0f);
    rb->SetMass(-1.0f);
    rb->SetDrag(-2.0f);
    // NaN fails ordinary comparisons, so a test for a negative value alone would let it through.
    rb->SetAngularDrag(std::nanf(""));
    // One warning for each rejected call. Mass keeps the 3 it was given, the drags their defaults.
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 4);
    EXPECT_EQ(rb->GetMass(), 3.0f);
    EXPECT_EQ(rb->GetDrag(), 0.0f);
    EXPECT_EQ(rb->GetAngularDrag(), 0.05f);
}

TEST_F(RigidbodyTest, CentreOfMassFollowsCollidersAndCanBeSet) {
    auto* root = engine::GameObject::Create("Body");
    MakeBox("Left", {-1.0f, 0.0f, 0.0f}, Vector3(1.0f), root->GetTransform());
    MakeBox("Right", {2.0f, 0.0f, 0.0f}, Vector3(2.0f), root->GetTransform());
    // The body has no collider of its own: the mass centre comes from the children, weighted by
    // volume, and the 9 units of mass are not split evenly.
    auto* rb = AddBody(root, 9.0f);
    // Volumes 1 and 8: (-1 * 1 + 2 * 8) / 9.
    EXPECT_NEAR(rb->GetCenterOfMass().x, 15.0f / 9.0f, 1e-5f);
    EXPECT_NEAR(rb->GetWorldCenterOfMass().x, 15.0f / 9.0f, 1e-5f);
    const Vector3 inertia = rb->GetInertiaTensor();
    EXPECT_GT(inertia.y, inertia.x);  // spread along x
    rb->SetCenterOfMass({0.0f, -1.0f, 0.0f});
    EXPECT_EQ(rb->GetCenterOfMass(), Vector3(0.0f, -1.0f, 0.0f));
    rb->ResetCenterOfMass();
    EXPECT_NEAR(rb->GetCenterOfMass().x, 15.0f / 9.0f, 1e-5f);
}

TEST_F(RigidbodyTest, CompoundBodyRestsOnItsTwoFeet) {
    MakeGround();
    auto* root = engine::GameObject::Create("Table");
    root->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
    MakeBox("LegA", {-1.0f, 2.0f, 0.0f}, Vector3(0.5f), root->GetTransform());
    MakeBox("LegB", {1.0f, 2.0f, 0.0f}, Vector3(0.5f), root->GetTransform());
    AddBody(root);
    Steps(150);
    // The legs are 0.5 high and level with the root, so the root rests half a leg above the
    // ground.
    EXPECT_NEAR(root->GetTransform()->GetPosition().y, 0.25f, 0.02f);
    EXPECT_LT(engine::math::Angle(root->GetTransform()->GetRotation(), engine::Quaternion(1, 0, 0, 0)), 1.0f);
}

TEST_F(RigidbodyTest, DisabledBodyLeavesItsColliderStaticAndKeepsItsVelocity) {
    MakeGround();
    auto* go = MakeBox("Body", {0.0f, 5.0f, 0.0f}, Vector3(1.0f));
    auto* rb = AddBody(go);
    Steps(10);
    const Vector3 v = rb->GetVelocity();
    // Only the Rigidbody is disabled. Its collider stays in the world as a static one: it does not
    // fall, a ray still finds it, and the hit names no rigidbody.
    rb->SetEnabled(false);
    const float y = go->GetTransform()->GetPosition().y;
    Steps(10);
    EXPECT_EQ(go->GetTransform()->GetPosition().y, y);
    EXPECT_EQ(rb->GetVelocity(), v);
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider.Get(), go->GetComponent<engine::Collider>());
    EXPECT_EQ(hit.rigidbody.Get(), nullptr);
}

TEST_F(RigidbodyTest, TwoRunsOfTheSameSceneGiveIdenticalPoses) {
    // Builds the scene and records seven floats for each of the 12 bodies after each of the 150
    // steps. Plain numbers are returned, so the comparison needs no object of the first run after
    // the Reset.
    auto run = [] {
        MakeGround();
        std::vector<engine::Transform*> bodies;
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* go =
                i % 2 ? MakeSphere("S" + std::to_string(i), {0.1f * i, 1.0f + 1.1f * i, 0.05f * i}, 0.4f)
                      : MakeBox("B" + std::to_string(i), {-0.1f * i, 1.0f + 1.1f * i, 0.0f}, {0.8f, 0.5f, 0.6f});
            go->GetTransform()->SetEulerAngles({7.0f * i, 13.0f * i, 3.0f * i});
            auto* rb = go->AddComponent<Rigidbody>();
            rb->SetMass(1.0f + 0.1f * i);
            bodies.push_back(go->GetTransform());
        }
        std::vector<float> poses;
        for (int step = 0; step < 150; ++step) {
            engine::Engine::Step(1);
            for (auto* t : bodies) {
                const Vector3 p = t->GetPosition();
                const engine::Quaternion q = t->GetRotation();
                poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
            }
        }
        return poses;
    };
    const std::vector<float> first = run();
    engine::Engine::Reset();
    // Set again so that both runs use the same step, whatever Reset does to the frame time.
    engine::Engine::SetFrameTime(0.02);
    const std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compared exactly, with no tolerance. A step fills 12 * 7 = 84 values, so value 100 is step
    // 1, body 2, z, all counted from 0.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "value " << i;
}

}  // namespace
}  // namespace kitchen::testing
