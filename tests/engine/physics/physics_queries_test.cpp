/*
 * Checks the scene queries: nearest ray, all rays, rays into a caller's buffer, ball casts,
 * overlaps and a ray against a single collider. No test here runs a step, so the queries must see
 * objects as they are at that moment. The ray tests share a row of unit boxes along +z, where a
 * layer mask, a distance limit and the trigger setting decide which box is hit.
 */
#include <array>

#include <ostream>

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

namespace kitchen::testing {
namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

// Layer indexes, not masks: a query needs 1 << kLayerA.
constexpr int kLayerA = 8;
constexpr int kLayerB = 9;

// Along +z from the origin: a trigger at z 2 (A), boxes at z 5 (A) and 10 (B).
class RayQueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Near faces lie at z 1.5, 4.5 and 9.5, half a unit before the centres.
        trigger = MakeBox("Trigger", {0.0f, 0.0f, 2.0f}, Vector3(1.0f));
        trigger->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        trigger->SetLayer(kLayerA);
        nearBox = MakeBox("Near", {0.0f, 0.0f, 5.0f}, Vector3(1.0f));
        nearBox->SetLayer(kLayerA);
        farBox = MakeBox("Far", {0.0f, 0.0f, 10.0f}, Vector3(1.0f));
        farBox->SetLayer(kLayerB);
    }
    engine::GameObject* trigger = nullptr;
    engine::GameObject* nearBox = nullptr;
    engine::GameObject* farBox = nullptr;
};

struct RayCase {
    const char* name;
    int mask;
    float maxDistance;
    QueryTriggerInteraction triggers;
    const char* expected;  // nullptr: no hit
    float distance;
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }
};

class NearestHit : public RayQueryTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(NearestHit, OnTheMaskWithinTheDistance) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, c.maxDistance, c.mask, c.triggers);
    if (!c.expected) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->GetName(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
    // The ray starts at the origin with a unit direction along z, so the hit's z equals its
    // distance.
    EXPECT_NEAR(hit.point.z, c.distance, 2e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    // These boxes have no Rigidbody, so the transform is the collider's own; with a body it is the
    // body's, as a test below shows.
    EXPECT_EQ(hit.transform.Get(), hit.collider->GetTransform());
}

// Near is at 5 - 0.5 = 4.5, so a limit of 4 falls short of it. The trigger at 1.5 is nearer, but
// wins only when triggers are asked for. OtherLayer uses 1 << 3, the mask of layer 3, on which
// nothing lies.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestHit,
    ::testing::Values(RayCase{"AllSkipsTheTrigger", Physics::AllLayers, Physics::Infinity,
                              QueryTriggerInteraction::Ignore, "Near", 4.5f},
                      RayCase{"MaskA", 1 << kLayerA, Physics::Infinity, QueryTriggerInteraction::Ignore, "Near", 4.5f},
                      RayCase{"MaskB", 1 << kLayerB, Physics::Infinity, QueryTriggerInteraction::Ignore, "Far", 9.5f},
                      RayCase{"TriggersAsked", 1 << kLayerA, Physics::Infinity, QueryTriggerInteraction::Collide,
                              "Trigger", 1.5f},
                      RayCase{"TooShort", 1 << kLayerA, 4.0f, QueryTriggerInteraction::Ignore, nullptr, 0.0f},
                      RayCase{"OtherLayer", 1 << 3, Physics::Infinity, QueryTriggerInteraction::Ignore, nullptr, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RayQueryTest, RaycastAllAndNonAllocSortNearestFirst) {
    const engine::Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    auto hits = Physics::RaycastAll(ray, Physics::Infinity, Physics::AllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->GetName(), "Trigger");
    EXPECT_EQ(hits[1].collider->GetName(), "Near");
    EXPECT_EQ(hits[2].collider->GetName(), "Far");
    // With default arguments the trigger is left out: two hits, not three.
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u);

    std::array<RaycastHit, 1> one;
    // Near and Far both qualify, but there is room for one: the count stops at the buffer's size
    // and the nearest is kept.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, one), 1);
    EXPECT_EQ(one[0].collider->GetName(), "Near");
    std::vector<RaycastHit> buffer(8);
    // The result is the number of hits, not the buffer size: within 6 only Near at 4.5 is found.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, buffer, 6.0f), 1);
}

TEST_F(RayQueryTest, SeesMovedAndDisabledCollidersAtOnce) {
    // No step runs between the changes and the queries, so moves, layer changes and switching must
    // take effect on the next query.
    nearBox->GetTransform()->SetPosition({0.0f, 0.0f, 3.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 2e-3f);
    nearBox->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider->GetName(), "Far");
    nearBox->SetLayer(2);
    nearBox->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, Physics::Infinity, 1 << 2));
    EXPECT_EQ(hit.collider->GetName(), "Near");
}

TEST_F(RayQueryTest, DefaultLayersSkipIgnoreRaycast) {
    nearBox->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_EQ(hit.collider->GetName(), "Far");
}

TEST_F(PhysicsTest, RayHitsABodysChildColliderOnItsOwnLayer) {
    auto* root = engine::GameObject::Create("Crate");
    root->GetTransform()->SetPosition({0.0f, 0.0f, 5.0f});
    // The layers are set on the children; the root keeps its own, so the mask must be tested
    // against each collider's object.
    MakeBox("Front", {0.0f, 0.0f, 4.0f}, Vector3(1.0f), root->GetTransform())->SetLayer(kLayerA);
    MakeBox("Back", {0.0f, 0.0f, 6.0f}, Vector3(1.0f), root->GetTransform())->SetLayer(kLayerB);
    auto* rb = AddBody(root);
    rb->SetIsKinematic(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit, Physics::Infinity, 1 << kLayerB));
    EXPECT_EQ(hit.collider->GetName(), "Back");
    EXPECT_NEAR(hit.distance, 5.5f, 2e-3f);
    EXPECT_EQ(hit.rigidbody.Get(), rb);
    EXPECT_EQ(hit.transform.Get(), root->GetTransform());
}

// A unit cube as mesh data, corners at +-0.5.
engine::PhysicsMeshData CubeMesh() {
    engine::PhysicsMeshData m;
    // Bits 0, 1 and 2 of i pick the sign of x, y and z: i = 5 is 101 in binary and gives (0.5,
    // -0.5, 0.5).
    for (int i = 0; i < 8; ++i)
        m.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    // Two triangles per face, in the order -z, +z, -y, +y, -x, +x. The corners a, b, c are ordered
    // so that (b - a) x (c - a) points outwards; 0, 2, 1 gives -z. Swapping two corners would turn
    // that triangle inwards.
    m.triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    return m;
}

class MeshRayTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MeshRayTest, HitsAtTheSurface) {
    auto* go = engine::GameObject::Create("Mesh");
    go->GetTransform()->SetPosition({0.0f, 1.0f, 0.0f});
    // Scaled by 2 about y 1, the cube spans y 0 to 2 and x -1 to 1.
    go->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* mc = go->AddComponent<engine::MeshCollider>();
    mc->SetConvex(GetParam());
    mc->SetMesh(CubeMesh());
    RaycastHit hit;
    // Here x + z is not 0, so the ray misses the diagonal shared by the top face's two triangles.
    ASSERT_TRUE(Physics::Raycast({0.3f, 5.0f, 0.2f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 2e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // From the side too.
    ASSERT_TRUE(Physics::Raycast({-5.0f, 1.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, hit));
    EXPECT_NEAR(hit.point.x, -1.0f, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(ConvexAndNot, MeshRayTest, ::testing::Bool());

TEST_F(PhysicsTest, OverlapsFindCollidersInTheBallAndTheTurnedBox) {
    auto* a = MakeSphere("A", {0.0f, 0.0f, 0.0f}, 0.5f);
    auto* b = MakeBox("B", {3.0f, 0.0f, 0.0f}, Vector3(1.0f));
    auto* t = MakeSphere("T", {0.0f, 0.0f, 3.0f}, 0.5f);
    t->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
    b->SetLayer(kLayerB);
    (void)a;

    // Keeps the order of the results, so the comparisons below also check that A comes before B
    // and T.
    auto names = [](const std::vector<engine::Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->GetName());
        return out;
    };
    using V = std::vector<std::string>;
    // A's surface at x 0.5 and B's face at 2.5 are both 1 unit from the centre: 1.1 reaches them,
    // 0.9 does not. T's surface, at z 2.5, is likewise 1 unit from z 1.5.
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0.0f, 0.0f}, 1.1f)), (V{"A", "B"}));
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0.0f, 0.0f}, 0.9f)), V{});
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0.0f, 0.0f}, 1.1f, 1 << kLayerB)), V{"B"});
    EXPECT_EQ(names(Physics::OverlapSphere({0.0f, 0.0f, 1.5f}, 1.1f)), V{"A"});
    EXPECT_EQ(names(Physics::OverlapSphere({0.0f, 0.0f, 1.5f}, 1.1f, Physics::AllLayers,
                                           QueryTriggerInteraction::Collide)),
              (V{"A", "T"}));
    // A thin box along z reaches B only when turned to run along x.
    const Vector3 half(0.1f, 0.1f, 1.6f);
    EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0.0f, 0.0f}, half)), V{});
    // Turned, it spans x -0.1 to 3.1 and meets both; unturned it covers only 1.4 to 1.6.
    EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0.0f, 0.0f}, half, engine::math::Euler(0.0f, 90.0f, 0.0f))),
              (V{"A", "B"}));
}

TEST_F(PhysicsTest, SphereCastStopsWhereTheBallTouches) {
    MakeBox("Wall", {0.0f, 0.0f, 5.0f}, Vector3(1.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0.0f, 0.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f}, hit));
    // Distance is the travel of the ball's centre: the face at 4.5 less the radius 0.5. The point
    // is on the wall itself.
    EXPECT_NEAR(hit.distance, 4.0f, 2e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 2e-3f);
    EXPECT_EQ(hit.collider->GetName(), "Wall");
    // Passing beside it: a ray misses where the ball grazes.
    EXPECT_TRUE(Physics::SphereCast({0.9f, 0.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_FALSE(Physics::Raycast({0.9f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_FALSE(Physics::SphereCast({0.0f, 0.0f, 0.0f}, 0.5f, {0.0f, 0.0f, 1.0f}, hit, 3.5f));
}

TEST_F(PhysicsTest, QueriesOnAnEmptyWorldFindNothing) {
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 1.0f).empty());
}

}  // namespace
}  // namespace kitchen::testing

namespace kitchen::testing {
namespace {

// A ray against one collider sees only it, whatever its layer or trigger flag.
TEST_F(RayQueryTest, ARayOnOneColliderSeesOnlyThatCollider) {
    const engine::Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    struct Case {
        engine::GameObject* target;
        float distance;
    };
    // Far comes first: the trigger and Near lie before it and must not block the ray.
    for (const Case& c : {Case{farBox, 9.5f}, Case{trigger, 1.5f}, Case{nearBox, 4.5f}}) {
        RaycastHit hit;
        ASSERT_TRUE(c.target->GetComponent<engine::BoxCollider>()->Raycast(ray, hit, Physics::Infinity))
            << c.target->GetName();
        EXPECT_EQ(hit.collider->GetGameObject(), c.target);
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f) << c.target->GetName();
    }
    RaycastHit hit;
    EXPECT_FALSE(farBox->GetComponent<engine::BoxCollider>()->Raycast(ray, hit, 5.0f)) << "beyond the distance";
    const engine::Ray aside({3.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    EXPECT_FALSE(farBox->GetComponent<engine::BoxCollider>()->Raycast(aside, hit, Physics::Infinity));
    // From far beyond, back along the ray: the far side of the collider.
    const engine::Ray back({0.0f, 0.0f, 1000.0f}, {0.0f, 0.0f, -1.0f});
    ASSERT_TRUE(nearBox->GetComponent<engine::BoxCollider>()->Raycast(back, hit, Physics::Infinity));
    EXPECT_NEAR(hit.point.z, 5.5f, 2e-3f);
}

}  // namespace
}  // namespace kitchen::testing
