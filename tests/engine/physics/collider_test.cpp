/*
 * Checks how colliders turn their settings, transform and place in the hierarchy into shapes in
 * the physics world. The tests build objects with the helpers of PhysicsTest, change them through
 * Transform or the collider, and then read bounds, the attached body, raycasts or the resting
 * height after some fixed steps. A step is 0.02 s, so 50 steps are one second, and a box of height
 * 1 rests on the ground with its centre at 0.5.
 */
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/engine/physics/physics_fixture.h"

namespace kitchen::testing {
namespace {

using engine::Vector3;

class ColliderTest : public PhysicsTest {};

TEST_F(ColliderTest, BoundsFollowScaleAndRotation) {
    auto* go = MakeBox("Box", {1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 4.0f});
    auto* box = go->GetComponent<engine::BoxCollider>();
    box->SetCenter({0.0f, 1.0f, 0.0f});
    go->GetTransform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    engine::Bounds b = box->GetBounds();
    // The centre offset is added to the position, 2 + 1 = 3 in y. The size of 1 by 2 by 4 becomes
    // 2 by 2 by 4 under the scale, and extents are half of that.
    EXPECT_TRUE(engine::math::Approximately(b.center, {1.0f, 3.0f, 3.0f}));
    EXPECT_TRUE(engine::math::Approximately(b.extents, {1.0f, 1.0f, 2.0f}));
    go->GetTransform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    b = box->GetBounds();
    // A quarter turn about y swaps the x and z extents, since the bounds stay aligned to the world
    // axes.
    EXPECT_NEAR(b.extents.x, 2.0f, 1e-5f);
    EXPECT_NEAR(b.extents.z, 1.0f, 1e-5f);

    auto* ball = MakeSphere("Ball", {0.0f, 0.0f, 0.0f}, 0.5f);
    ball->GetTransform()->SetLocalScale({1.0f, 3.0f, 2.0f});
    // A sphere stays round under uneven scale by taking the largest factor: 0.5 * 3 = 1.5 on each
    // axis.
    EXPECT_TRUE(engine::math::Approximately(ball->GetComponent<engine::Collider>()->GetBounds().extents, Vector3(1.5f)));

    box->SetEnabled(false);
    EXPECT_EQ(box->GetBounds().extents, Vector3(0.0f));
}

TEST_F(ColliderTest, CapsuleBoundsAlongItsAxis) {
    auto* go = engine::GameObject::Create("Capsule");
    auto* c = go->AddComponent<engine::CapsuleCollider>();
    c->SetRadius(0.5f);
    c->SetHeight(3.0f);
    // Axis 2 is z. The height of 3 includes the round ends, so the extent along z is 1.5 and not
    // 1.5 plus the radius.
    c->SetDirection(2);
    EXPECT_TRUE(engine::math::Approximately(c->GetBounds().extents, {0.5f, 0.5f, 1.5f}));
    engine::LogCapture cap;
    // Axes run from 0 to 2. A value outside that range logs a warning and leaves the axis as it
    // was.
    c->SetDirection(3);
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(c->GetDirection(), 2);
}

TEST_F(ColliderTest, ScaleChangedByCodeReachesTheShape) {
    MakeGround();
    auto* go = MakeBox("Box", {0.0f, 0.5f, 0.0f}, Vector3(1.0f));
    AddBody(go);
    Steps(20);
    go->GetTransform()->SetLocalScale({1.0f, 3.0f, 1.0f});
    // Half the new height of 3. A shape still 1 high would let the box sink to 0.5.
    go->GetTransform()->SetPosition({0.0f, 1.5f, 0.0f});
    Steps(50);
    EXPECT_NEAR(go->GetTransform()->GetPosition().y, 1.5f, 0.02f);
}

TEST_F(ColliderTest, MovingAStaticColliderWakesWhatSleepsOnIt) {
    auto* shelf = MakeBox("Shelf", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    auto* rb = AddBody(MakeBox("Box", {0.0f, 0.5f, 0.0f}, Vector3(1.0f)));
    // Long enough for the box to fall asleep, which the test needs before it takes the shelf away.
    Steps(200);
    ASSERT_TRUE(rb->IsSleeping());
    shelf->GetTransform()->SetPosition({0.0f, -0.5f, 50.0f});
    // Half a second of free fall is about 1.2 m, from 0.5 to roughly -0.7.
    Steps(25);
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_LT(rb->GetTransform()->GetPosition().y, -0.5f);
}

TEST_F(ColliderTest, AttachedRigidbodyIsFoundOnTheObjectOrAParent) {
    auto* root = engine::GameObject::Create("Root");
    auto* child = MakeBox("Child", {0.0f, 0.0f, 0.0f}, Vector3(1.0f), root->GetTransform());
    auto* collider = child->GetComponent<engine::Collider>();
    EXPECT_EQ(collider->GetAttachedRigidbody(), nullptr);
    auto* rb = AddBody(root);
    EXPECT_EQ(collider->GetAttachedRigidbody(), rb);
    auto* own = AddBody(child);
    EXPECT_EQ(collider->GetAttachedRigidbody(), own);
    // A disabled body no longer counts, so the search goes on up to the root's.
    own->SetEnabled(false);
    EXPECT_EQ(collider->GetAttachedRigidbody(), rb);
    // Re-parented away from the body: static again.
    child->GetTransform()->SetParent(nullptr);
    engine::Physics::SyncTransforms();
    EXPECT_EQ(collider->GetAttachedRigidbody(), nullptr);
}

TEST_F(ColliderTest, ReparentedUnderABodyMovesWithIt) {
    auto* root = engine::GameObject::Create("Root");
    root->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    auto* rb = AddBody(root);
    rb->SetUseGravity(false);
    rb->SetVelocity({1.0f, 0.0f, 0.0f});
    auto* loose = MakeBox("Loose", {0.0f, 10.0f, 0.0f}, Vector3(1.0f));
    // The box is simulated for one step without a body, so its link to the root's body has to come
    // from the later change of parent.
    Steps(1);
    loose->GetTransform()->SetParent(root->GetTransform());
    Steps(50);
    EXPECT_EQ(loose->GetComponent<engine::Collider>()->GetAttachedRigidbody(), rb);
    EXPECT_NEAR(loose->GetTransform()->GetPosition().x, 1.0f, 0.05f);
}

TEST_F(ColliderTest, BadMeshIsRejectedAndTheOldOneKept) {
    auto* go = engine::GameObject::Create("Mesh");
    auto* mc = go->AddComponent<engine::MeshCollider>();
    mc->SetMesh(engine::PhysicsMeshData{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2}});
    engine::LogCapture cap;
    // Two indices do not make a triangle.
    mc->SetMesh(engine::PhysicsMeshData{{{0, 0, 0}, {1, 0, 0}}, {0, 1}});
    // Index 3 is one past the last of three vertices.
    mc->SetMesh(engine::PhysicsMeshData{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}});
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
    ASSERT_NE(mc->GetMesh(), nullptr);
    EXPECT_EQ(mc->GetMesh()->triangles.size(), 3u);
}

TEST_F(ColliderTest, MeshTypesWithAccessorsAreAccepted) {
    struct RenderMesh {
        std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
        std::vector<unsigned> triangles{0, 1, 2};
        const std::vector<Vector3>& GetVertices() const { return vertices; }
        const std::vector<unsigned>& GetTriangles() const { return triangles; }
    };
    auto* mc = engine::GameObject::Create("Mesh")->AddComponent<engine::MeshCollider>();
    // The argument is a temporary that is gone after this statement, so the mesh read back below
    // is the collider's own data.
    mc->SetMesh(RenderMesh{});
    ASSERT_NE(mc->GetMesh(), nullptr);
    EXPECT_EQ(mc->GetMesh()->vertices.size(), 3u);
}

TEST_F(ColliderTest, TriangleMeshMovesOnlyWithAKinematicBody) {
    auto* go = engine::GameObject::Create("Mesh");
    auto* mc = go->AddComponent<engine::MeshCollider>();
    mc->SetMesh(engine::PhysicsMeshData{{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}}, {0, 2, 1, 1, 2, 3}});
    engine::LogCapture cap;
    auto* rb = AddBody(go);
    engine::Physics::SyncTransforms();
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 1);
    engine::RaycastHit hit;
    // Under a dynamic body the triangle mesh has no shape in the world, so the ray finds nothing.
    // Making the body kinematic brings it back.
    EXPECT_FALSE(engine::Physics::Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    rb->SetIsKinematic(true);
    ASSERT_TRUE(engine::Physics::Raycast({0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_EQ(hit.rigidbody.Get(), rb);
    // It carries a dynamic box resting on it.
    auto* box = MakeBox("Box", {0.0f, 0.5f, 0.0f}, Vector3(0.5f));
    AddBody(box);
    for (int i = 1; i <= 25; ++i) {
        // The sheet rises 0.02 a step to 0.5. Adding the box's half height of 0.25 puts its centre
        // near 0.75, while an uncarried box would have fallen.
        rb->MovePosition({0.0f, 0.02f * i, 0.0f});
        Steps(1);
    }
    EXPECT_GT(box->GetTransform()->GetPosition().y, 0.6f);
}

TEST_F(ColliderTest, ClonesStartUnlinkedAndWorkOnTheirOwn) {
    MakeGround();
    auto* original = MakeBox("Crate", {0.0f, 1.0f, 0.0f}, Vector3(1.0f));
    AddBody(original, 2.0f);
    // The copy is made while the original already has its body. Each must then land at its own x,
    // which fails if the two share any physics state.
    auto* copy = engine::Instantiate(original, Vector3(3.0f, 1.0f, 0.0f), engine::Quaternion(1, 0, 0, 0));
    Steps(80);
    EXPECT_NEAR(original->GetTransform()->GetPosition().y, 0.5f, 0.02f);
    EXPECT_NEAR(copy->GetTransform()->GetPosition().y, 0.5f, 0.02f);
    EXPECT_NEAR(copy->GetTransform()->GetPosition().x, 3.0f, 0.02f);
    EXPECT_EQ(copy->GetComponent<engine::Rigidbody>()->GetMass(), 2.0f);
}

}  // namespace
}  // namespace kitchen::testing
