/*
 * Checks the steering helpers that move and turn a rigidbody, by running the engine's fixed steps
 * and reading the body's motion afterwards. Tests build gravity-free bodies carrying a component
 * that holds a callback, put a helper call into that callback, and advance the engine so that the
 * call runs in the fixed update. The outcome is compared with a worked-out velocity, a settled
 * pose, or a second body that gets the same torque directly.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/utilities/common_utility.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;

// Runs the steering call in every fixed step.
class Steer : public engine::Component {
public:
    // Empty until a test sets it; assigning nullptr later stops the steering without removing the
    // component.
    std::function<void(Rigidbody&)> step;

protected:
    void FixedUpdate() override {
        if (step) step(*GetComponent<Rigidbody>());
    }
};

class SteeringTest : public testing::EngineTest {
protected:
    // Points `steer` at the newest body's component, so a test with two bodies must copy the
    // pointer before the second call. The box has three unequal sides and so a different inertia
    // about each axis, which a sphere would not show.
    Rigidbody* MakeBody(const Vector3& position, bool box = false) {
        engine::GameObject* go = engine::GameObject::Create("Body");
        go->GetTransform()->SetPosition(position);
        if (box)
            go->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 0.5f, 2.0f});
        else
            go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        auto* body = go->AddComponent<Rigidbody>();
        // With gravity off, a change in velocity comes from the steering call alone.
        body->SetUseGravity(false);
        body->SetMass(2.0f);
        steer = go->AddComponent<Steer>();
        return body;
    }
    // The end is counted from the current fixed time, so a call made later in a test still
    // advances by the given number of steps.
    static void RunFixedSteps(int steps) {
        const double end = engine::Time::FixedTime() + steps * engine::Time::FixedDeltaTime();
        engine::Engine::RunUntil([end] { return engine::TimeReached(engine::Time::FixedTime(), end); });
    }
    Steer* steer = nullptr;
};

TEST_F(SteeringTest, NoForceAtTheDesiredPositionAndVelocity) {
    Rigidbody* body = MakeBody({1, 2, 3});
    steer->step = [](Rigidbody& b) {
        CommonUtility::MovePDControllerBody({1, 2, 3}, {0, 0, 0}, 10.0f, 4.0f, b);
    };
    engine::Engine::RunFor(0.5);
    // Compared exactly: with no position or velocity error the force has to be zero, not merely
    // small.
    EXPECT_EQ(body->GetVelocity(), Vector3(0.0f));
    EXPECT_EQ(body->GetPosition(), Vector3(1, 2, 3));
}

TEST_F(SteeringTest, PositionControlPullsWithTheStableGains) {
    Rigidbody* body = MakeBody({0, 0, 0});
    const Vector3 target(2, 0, 0);
    steer->step = [target](Rigidbody& b) {
        CommonUtility::MovePDControllerBody(target, {0, 0, 0}, 10.0f, 4.0f, b);
    };
    RunFixedSteps(1);
    // One step from rest: v = ksg * offset * dt, the mass cancelling out.
    const float dt = engine::Time::FixedDeltaTime();
    // Frequency 10 and damping 4 give kp = (6 * 10)^2 * 0.25 = 900 and kd = 4.5 * 10 * 4 = 180. If
    // dt were 0.02, ksg would be 900 / (1 + 3.6 + 0.36), about 181.5, and the first step's speed
    // 181.5 * 2 * 0.02, about 7.26.
    const float kp = 60.0f * 60.0f * 0.25f, kd = 4.5f * 10.0f * 4.0f;
    const float ksg = kp / (1.0f + kd * dt + kp * dt * dt);
    EXPECT_NEAR(body->GetVelocity().x, ksg * 2.0f * dt, 1e-3f);
    engine::Engine::RunFor(2.0);
    EXPECT_NEAR(glm::distance(body->GetPosition(), target), 0.0f, 1e-2f);
    EXPECT_NEAR(glm::length(body->GetVelocity()), 0.0f, 1e-2f);
}

// Starts 90 degrees off about y and allows three seconds to settle. The velocity must stay exactly
// zero, as turning the body must not push it.
TEST_F(SteeringTest, RotationControlTurnsTheBodyToTheTarget) {
    Rigidbody* body = MakeBody({0, 0, 0}, true);
    body->GetTransform()->SetRotation(engine::math::Euler(0, 90, 0));
    const Quaternion target = engine::math::Euler(0, 0, 0);
    steer->step = [target](Rigidbody& b) { CommonUtility::RotatePDControllerBody(target, 2.0f, 1.0f, b); };
    engine::Engine::RunFor(3.0);
    EXPECT_LT(engine::math::Angle(body->GetRotation(), target), 1.0f);
    EXPECT_EQ(body->GetVelocity(), Vector3(0.0f));
}

TEST_F(SteeringTest, RotationControlAboutAPoint) {
    Rigidbody* body = MakeBody({0, 0, 0}, true);
    body->GetTransform()->SetRotation(engine::math::Euler(0, 0, 40));
    const Quaternion target = engine::math::Euler(0, 0, 0);
    steer->step = [target](Rigidbody& b) {
        // The pivot is read again in each step, so it stays on the centre of mass. Turning about
        // that point must leave the position where it was, which the last check covers.
        CommonUtility::RotatePDControllerBody(target, b.GetWorldCenterOfMass(), 2.0f, 1.0f, b);
    };
    engine::Engine::RunFor(3.0);
    EXPECT_LT(engine::math::Angle(body->GetRotation(), target), 1.0f);
    EXPECT_LT(glm::length(body->GetPosition()), 1e-3f);
}

TEST_F(SteeringTest, PerAxisGainsPickTheirComponent) {
    Rigidbody* body = MakeBody({0, 0, 0}, true);
    body->GetTransform()->SetRotation(engine::math::Euler(0, 0, 30));
    const Quaternion target = engine::math::Euler(0, 0, 0);
    // Zero frequency and damping switch an axis off. The first run gives the middle pair zero
    // gains and the 30 degrees remain; the second swaps the pairs, so the middle one alone brings
    // the body home.
    const CommonUtility::FreqDamp on(2.0f, 1.0f), off(0.0f, 0.0f);
    // The turn is about z, which takes the yaw gains: with those off the
    // body stays where it is.
    steer->step = [&](Rigidbody& b) { CommonUtility::RotatePDControllerBody(b, target, on, off, on); };
    engine::Engine::RunFor(1.0);
    EXPECT_NEAR(engine::math::Angle(body->GetRotation(), target), 30.0f, 0.1f);
    steer->step = [&](Rigidbody& b) { CommonUtility::RotatePDControllerBody(b, target, off, on, off); };
    engine::Engine::RunFor(3.0);
    EXPECT_LT(engine::math::Angle(body->GetRotation(), target), 1.0f);
}

// Compares a torque applied through the helper at the centre of mass with the same torque given by
// AddTorque: after one step both boxes must spin alike, and the helper must leave no linear
// velocity.
TEST_F(SteeringTest, TorqueAtAPositionIsAPureTurn) {
    struct Case {
        Vector3 torque;
    };
    const Case cases[] = {{{0, 0, 3}}, {{0, 2, 0}}, {{1, -1, 2}}};  // y is parallel to the helper axis
    for (const Case& c : cases) {
        Rigidbody* pair = MakeBody({0, 0, 0}, true);
        // Saved now because the next MakeBody call overwrites `steer`.
        Steer* pairSteer = steer;
        // Ten units away, so that the two boxes cannot touch and disturb each other's spin.
        Rigidbody* plain = MakeBody({10, 0, 0}, true);
        Steer* plainSteer = steer;
        pairSteer->step = [c](Rigidbody& b) {
            CommonUtility::AddTorqueAtPosition(b, c.torque, b.GetWorldCenterOfMass());
        };
        plainSteer->step = [c](Rigidbody& b) { b.AddTorque(c.torque); };
        RunFixedSteps(1);
        // Cleared so that the Step at the end of the loop applies no further torque.
        pairSteer->step = nullptr;
        plainSteer->step = nullptr;
        const Vector3 w1 = pair->GetAngularVelocity(), w2 = plain->GetAngularVelocity();
        EXPECT_NEAR(w1.x, w2.x, 1e-4f);
        EXPECT_NEAR(w1.y, w2.y, 1e-4f);
        EXPECT_NEAR(w1.z, w2.z, 1e-4f);
        // Without this, two bodies that did not turn at all would pass the comparison.
        EXPECT_GT(glm::length(w1), 0.0f);
        EXPECT_LT(glm::length(pair->GetVelocity()), 1e-5f);
        engine::Destroy(pair->GetGameObject());
        engine::Destroy(plain->GetGameObject());
        // Runs a frame after the destruction, before the next case places its boxes at the same
        // two positions.
        engine::Engine::Step();
    }
}

}  // namespace
}  // namespace kitchen
