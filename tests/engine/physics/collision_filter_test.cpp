/*
 * Checks which pairs of colliders the physics world lets through each other, by layer or by single
 * pair, and the global settings next to them. The usual pattern is to set a filter, run fixed
 * steps and read a box's height: about 0.5 means it rests on the ground, below -2 that it fell
 * through. Filters are also changed while contacts exist, where the box is woken first because a
 * sleeping body would not start to fall. The last test shows that Engine::Reset brings back
 * default settings.
 */
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/engine/physics/physics_fixture.h"

namespace kitchen::testing {
namespace {

using engine::Physics;
using engine::Vector3;

class CollisionFilterTest : public PhysicsTest {
protected:
    // A box dropped from 2 m onto the ground; its height after 1.5 s.
    float DropHeightAfter(engine::GameObject* body, int steps = 75) {
        // Only runs time forward from wherever the body is now, so the caller places it first.
        // Unhindered, 1.5 s of falling covers about 11 m, far past the -2 the tests look for.
        Steps(steps);
        return body->GetTransform()->GetPosition().y;
    }
};

TEST_F(CollisionFilterTest, IgnoredLayerPairsPassThroughBothWays) {
    auto* ground = MakeGround();
    ground->SetLayer(9);
    auto* box = MakeBox("Box", {0.0f, 2.0f, 0.0f}, Vector3(1.0f));
    box->SetLayer(8);
    AddBody(box);
    Physics::IgnoreLayerCollision(9, 8);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // Ignoring the pair 8 and 9 does not stop two objects on layer 8 from colliding.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    EXPECT_LT(DropHeightAfter(box), -2.0f);
}

TEST_F(CollisionFilterTest, LayerTableAppliesToContactsAlreadyMade) {
    auto* ground = MakeGround();
    auto* box = MakeBox("Box", {0.0f, 0.5f, 0.0f}, Vector3(1.0f));
    AddBody(box);
    // The contact has to exist before the layers change; this wait makes sure of it.
    EXPECT_NEAR(DropHeightAfter(box, 20), 0.5f, 0.02f);
    box->SetLayer(8);
    ground->SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9, true);
    box->GetComponent<engine::Rigidbody>()->WakeUp();
    EXPECT_LT(DropHeightAfter(box), -2.0f);
    // Allowed again: a second box lands.
    Physics::IgnoreLayerCollision(8, 9, false);
    auto* second = MakeBox("Second", {3.0f, 2.0f, 0.0f}, Vector3(1.0f));
    second->SetLayer(8);
    AddBody(second);
    // The 1.5 m fall takes about 0.55 s, so 100 steps leave ample time to settle.
    EXPECT_NEAR(DropHeightAfter(second, 100), 0.5f, 0.02f);
}

TEST_F(CollisionFilterTest, ObjectMovedToAnIgnoredLayerFallsThrough) {
    auto* ground = MakeGround();
    ground->SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9);
    auto* box = MakeBox("Box", {0.0f, 0.5f, 0.0f}, Vector3(1.0f));
    AddBody(box);
    EXPECT_NEAR(DropHeightAfter(box, 20), 0.5f, 0.02f);
    // Here the table is set beforehand and the object changes layer, so the filter must be looked
    // up again for a contact already made.
    box->SetLayer(8);
    box->GetComponent<engine::Rigidbody>()->WakeUp();
    EXPECT_LT(DropHeightAfter(box), -2.0f);
}

TEST_F(CollisionFilterTest, IgnoredColliderPairsPassThroughOthersStillCollide) {
    auto* ground = MakeGround();
    auto* ghost = MakeBox("Ghost", {0.0f, 2.0f, 0.0f}, Vector3(1.0f));
    auto* solid = MakeBox("Solid", {3.0f, 2.0f, 0.0f}, Vector3(1.0f));
    AddBody(ghost);
    AddBody(solid);
    auto* g = ground->GetComponent<engine::Collider>();
    auto* c = ghost->GetComponent<engine::Collider>();
    Physics::IgnoreCollision(g, c);
    // The order of the two colliders does not matter, as with layers.
    EXPECT_TRUE(Physics::GetIgnoreCollision(c, g));
    Steps(75);
    EXPECT_LT(ghost->GetTransform()->GetPosition().y, -2.0f);
    // The second box shows that the filter belongs to one pair and not to the ground as a whole.
    EXPECT_NEAR(solid->GetTransform()->GetPosition().y, 0.5f, 0.02f);
}

TEST_F(CollisionFilterTest, IgnoringAPairAtRestLetsItGoAndUndoingRestoresIt) {
    auto* ground = MakeGround();
    auto* box = MakeBox("Box", {0.0f, 0.5f, 0.0f}, Vector3(1.0f));
    AddBody(box);
    Steps(20);
    auto* g = ground->GetComponent<engine::Collider>();
    auto* c = box->GetComponent<engine::Collider>();
    Physics::IgnoreCollision(c, g, true);
    box->GetComponent<engine::Rigidbody>()->WakeUp();
    // In 0.2 s the box falls about 0.2 m, from 0.5 to just under 0.3.
    Steps(10);
    EXPECT_LT(box->GetTransform()->GetPosition().y, 0.3f);
    Physics::IgnoreCollision(c, g, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(g, c));
    // Lifted clear of the ground first, since by now the box has sunk into it.
    box->GetTransform()->SetPosition({0.0f, 2.0f, 0.0f});
    EXPECT_NEAR(DropHeightAfter(box, 100), 0.5f, 0.02f);
}

TEST_F(CollisionFilterTest, IgnoredPairsInsideACompoundBody) {
    MakeGround();
    auto* floorB = MakeBox("FloorB", {0.0f, 0.5f, 0.0f}, {20.0f, 0.2f, 20.0f});
    auto* root = engine::GameObject::Create("Crate");
    root->GetTransform()->SetPosition({0.0f, 3.0f, 0.0f});
    auto* a = MakeBox("A", {-1.0f, 3.0f, 0.0f}, Vector3(0.5f), root->GetTransform());
    auto* b = MakeBox("B", {1.0f, 3.0f, 0.0f}, Vector3(0.5f), root->GetTransform());
    AddBody(root);
    // One child may pass the raised floor; the other still lands on it.
    Physics::IgnoreCollision(a->GetComponent<engine::Collider>(), floorB->GetComponent<engine::Collider>());
    Steps(150);
    EXPECT_GT(b->GetTransform()->GetPosition().y, 0.6f);
    EXPECT_LT(a->GetTransform()->GetPosition().y, 0.6f);
}

TEST_F(CollisionFilterTest, BadLayersAreLogged) {
    engine::LogCapture cap;
    // Layers run from 0 to 31. Each call has one valid layer and one just outside, and logs an
    // error without changing the table.
    Physics::IgnoreLayerCollision(-1, 3);
    Physics::IgnoreLayerCollision(3, 32);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 3));
}

TEST_F(CollisionFilterTest, SettingsAreReadWritableAndResetWithTheEngine) {
    EXPECT_EQ(Physics::GetGravity(), Vector3(0.0f, -9.81f, 0.0f));
    EXPECT_EQ(Physics::GetDefaultSolverIterations(), 6);
    EXPECT_EQ(Physics::GetDefaultSolverVelocityIterations(), 1);
    Physics::SetGravity({0.0f, -20.0f, 0.0f});
    Physics::SetDefaultSolverIterations(12);
    Physics::SetDefaultSolverVelocityIterations(4);
    Physics::IgnoreLayerCollision(4, 5);
    {
        engine::LogCapture cap;
        // Counts below 1 are refused with a warning, and the 12 and 4 set above stay in force.
        Physics::SetDefaultSolverIterations(0);
        Physics::SetDefaultSolverVelocityIterations(-3);
        EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 2);
    }
    EXPECT_EQ(Physics::GetGravity(), Vector3(0.0f, -20.0f, 0.0f));
    EXPECT_EQ(Physics::GetDefaultSolverIterations(), 12);
    EXPECT_EQ(Physics::GetDefaultSolverVelocityIterations(), 4);
    // Gravity, solver iterations and ignored layers are global, so without a reset they would
    // carry over to whatever runs next.
    engine::Engine::Reset();
    EXPECT_EQ(Physics::GetGravity(), Vector3(0.0f, -9.81f, 0.0f));
    EXPECT_EQ(Physics::GetDefaultSolverIterations(), 6);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(4, 5));
}

}  // namespace
}  // namespace kitchen::testing
