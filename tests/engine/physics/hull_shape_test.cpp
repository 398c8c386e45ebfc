#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <LinearMath/btConvexHullComputer.h>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/mesh/hull.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/physics/hull_shape.h"
#include "engine/render/mesh.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::Hull;
using engine::Mesh;
using engine::MeshShapes;
using engine::PhysicsMeshData;
using engine::Vector3;
using engine::detail::HullShape;
using engine::detail::MakeHullShape;
using engine::detail::ScaledShape;
using engine::detail::ShapeDesc;

// Directions spread evenly over the sphere, many more than the hull maker weighs.
std::vector<Vector3> Directions(int count) {
    std::vector<Vector3> out;
    const float golden = 2.39996323f;
    for (int i = 0; i < count; ++i) {
        const float y = 1.0f - 2.0f * (float(i) + 0.5f) / float(count);
        const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
        out.emplace_back(r * std::cos(golden * float(i) + 0.3f), y, r * std::sin(golden * float(i) + 0.3f));
    }
    return out;
}

// How far a convex shape reaches along a direction: its points' furthest,
// plus the rounding.
float Reach(const std::vector<Vector3>& points, float rounding, const Vector3& d) {
    float best = -std::numeric_limits<float>::max();
    for (const Vector3& p : points) best = std::max(best, glm::dot(p, d));
    return best + rounding;
}

ScaledShape Scaled(const PhysicsMeshData& data, const Vector3& scale) {
    ShapeDesc desc;
    desc.kind = ShapeDesc::Kind::ConvexMesh;
    desc.mesh = std::make_shared<const PhysicsMeshData>(data);
    return engine::detail::ScaleShape(desc, scale);
}

struct Cut {
    Vector3 point;
    Vector3 normal;  // the piece kept lies where it points
};

struct HullCase {
    std::string name;
    Mesh* (*make)();
    Vector3 scale;
    std::vector<Cut> cuts;
    // How far in the surface may move, as a share of the margin.
    float moves = 0.25f;
    friend void PrintTo(const HullCase& c, std::ostream* os) { *os << c.name; }
};

// The mesh cut down to the piece the cuts keep, as the cutting board makes them.
PhysicsMeshData PieceOf(const HullCase& c) {
    Mesh* whole = c.make();
    std::shared_ptr<Hull> piece = Hull::Build(*whole, 0);
    engine::DestroyImmediate(whole);
    for (const Cut& cut : c.cuts) piece = piece->Split(cut.point, cut.normal, true).a;
    Mesh* mesh = piece->CreateMesh();
    PhysicsMeshData data;
    data.vertices = mesh->GetVertices();
    data.triangles = mesh->GetTriangles();
    engine::DestroyImmediate(mesh);
    return data;
}

class HullShapeTest : public kitchen::testing::PhysicsTest, public ::testing::WithParamInterface<HullCase> {};

// The collision surface is the mesh's hull with its edges rounded, as the
// physics library's exact shrink of the hull gives it, from fewer corners:
// never outside the mesh and nowhere more than a share of the margin inside
// that shrink.
TEST_P(HullShapeTest, FewerCornersKeepTheSurfaceOnTheMeshHull) {
    const HullCase& c = GetParam();
    const PhysicsMeshData data = PieceOf(c);
    const HullShape made = MakeHullShape(data, Scaled(data, c.scale));
    ASSERT_GT(made.margin, 0.0f);

    std::vector<Vector3> points;
    for (const Vector3& v : data.vertices) points.push_back(v * c.scale);
    btConvexHullComputer exact;
    const float shrunk = exact.compute(&points[0].x, sizeof(Vector3), int(points.size()), made.margin, 0.0f);
    ASSERT_NEAR(shrunk, made.margin, 1e-6f);
    std::vector<Vector3> exactPoints;
    for (int i = 0; i < exact.vertices.size(); ++i)
        exactPoints.emplace_back(exact.vertices[i].x(), exact.vertices[i].y(), exact.vertices[i].z());
    EXPECT_LE(made.points.size(), size_t(HullShape::kMaxPoints));

    float worstOutside = 0.0f, worstInside = 0.0f;
    for (const Vector3& d : Directions(4000)) {
        const float mine = Reach(made.points, made.margin, d);
        worstOutside = std::max(worstOutside, mine - Reach(points, 0.0f, d));
        worstInside = std::max(worstInside, Reach(exactPoints, shrunk, d) - mine);
    }
    // The library's shrink itself stands out by float error.
    EXPECT_LE(worstOutside, 1e-4f);
    EXPECT_LE(worstInside, c.moves * made.margin + 1e-5f) << "margin " << made.margin;
}

// Dropped on the ground, a piece settles (or rocks, or rolls) on its own
// surface: while it lies there its lowest point is on the ground's top,
// neither sunk in nor floating, and it neither falls nor lifts on the whole.
// A round piece may rock for long, so the checks hold over a while rather
// than at one moment, which a millimetre higher drop would land elsewhere.
TEST_P(HullShapeTest, PieceLiesOnItsSurface) {
    const HullCase& c = GetParam();
    MakeGround();
    auto* go = engine::GameObject::Create("Piece");
    go->GetTransform()->SetPosition({0.0f, 0.6f, 0.0f});
    go->GetTransform()->SetRotation(engine::math::Euler(20.0f, 30.0f, 10.0f));
    go->GetTransform()->SetLocalScale(c.scale);
    auto* collider = go->AddComponent<engine::MeshCollider>();
    collider->SetConvex(true);
    collider->SetMesh(PieceOf(c));
    auto* body = AddBody(go);
    Steps(400);
    constexpr int kLooks = 40;
    float meanLowest = 0.0f, meanSpeedUp = 0.0f;
    for (int look = 0; look < kLooks; ++look) {
        if (look > 0) Steps(10);
        float lowest = std::numeric_limits<float>::max();
        for (const Vector3& v : collider->GetMesh()->vertices)
            lowest = std::min(lowest, go->GetTransform()->TransformPoint(v).y);
        // Rocking presses a corner in a little.
        EXPECT_NEAR(lowest, 0.0f, 5e-3f) << "look " << look;
        meanLowest += lowest / float(kLooks);
        meanSpeedUp += body->GetVelocity().y / float(kLooks);
    }
    EXPECT_NEAR(meanLowest, 0.0f, 2e-3f);
    EXPECT_LT(std::fabs(meanSpeedUp), 0.02f);
}

// A flat card has no inside to move into: its corners stay in its plane
// under the thinnest margin.
TEST(FlatHullShapeTest, KeepsItsCornersUnderAThinMargin) {
    PhysicsMeshData card;
    card.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {1, 0, 0}, {0.5f, 0, 0.5f}};
    card.triangles = {0, 1, 2, 0, 2, 3};
    const HullShape made = MakeHullShape(card, Scaled(card, {0.2f, 1.0f, 0.2f}));
    EXPECT_GE(made.points.size(), 4u);
    EXPECT_FLOAT_EQ(made.margin, 1e-4f);
    for (const Vector3& p : made.points) {
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_LE(p.x, 0.2f);
    }
    for (const Vector3& corner : std::vector<Vector3>{{0, 0, 0}, {0.2f, 0, 0}, {0.2f, 0, 0.2f}, {0, 0, 0.2f}})
        EXPECT_NE(std::find(made.points.begin(), made.points.end(), corner), made.points.end());
}

// However thin a slice, its shape keeps its thickness: the margin shrinks
// with it and no corner of one face stands for one of the other.
TEST(ThinSliceHullShapeTest, KeepsItsThickness) {
    for (const float thickness : {0.002f, 0.005f, 0.01f, 0.03f}) {
        SCOPED_TRACE(thickness);
        const HullCase slice{"slice",
                             [] { return MeshShapes::Ellipsoid({0.35f, 0.3f, 0.35f}, 12, 8); },
                             Vector3(1.0f),
                             {{{0.0f, 0.1f, 0.0f}, {0.0f, 1.0f, 0.0f}}, {{0.0f, 0.1f + thickness, 0.0f}, {0.0f, -1.0f, 0.0f}}}};
        const PhysicsMeshData data = PieceOf(slice);
        const HullShape made = MakeHullShape(data, Scaled(data, slice.scale));
        const Vector3 up(0.0f, 1.0f, 0.0f);
        const float across = Reach(made.points, made.margin, up) + Reach(made.points, made.margin, -up);
        EXPECT_GE(across, 0.95f * thickness) << made.points.size() << " points, margin " << made.margin;
        EXPECT_LE(across, thickness + 1e-4f);
    }
}

Mesh* Tomato() { return MeshShapes::Ellipsoid({0.35f, 0.3f, 0.35f}, 12, 8); }
// Far finer than an ingredient.
Mesh* Melon() { return MeshShapes::Ellipsoid({0.45f, 0.4f, 0.45f}, 32, 20); }
Mesh* Carrot() {
    return MeshShapes::Lathe({{0, -0.5f}, {0.05f, -0.3f}, {0.1f, 0.0f}, {0.12f, 0.3f}, {0.12f, 0.45f}, {0, 0.5f}}, 10);
}
Mesh* Brick() { return MeshShapes::Box({0.8f, 0.3f, 0.5f}); }

// Hulls are remembered by the vertices and scale they were made from: the
// same mesh at another scale, or with a corner moved, gets its own hull, and
// one asked for again after many others is still its own.
TEST(HullShapeMemoryTest, FindsAHullOnlyByItsVerticesAndScale) {
    const HullCase half{"half", Tomato, Vector3(1.0f), {{{0.0f, 0.05f, 0.0f}, {0.0f, 1.0f, 0.0f}}}};
    PhysicsMeshData data = PieceOf(half);
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const HullShape first = MakeHullShape(data, Scaled(data, Vector3(1.0f)));
    const HullShape twice = MakeHullShape(data, Scaled(data, Vector3(2.0f)));
    EXPECT_NEAR(Reach(twice.points, twice.margin, up), 2.0f * Reach(first.points, first.margin, up), 1e-3f);

    PhysicsMeshData taller = data;
    size_t top = 0;
    for (size_t i = 0; i < taller.vertices.size(); ++i)
        if (taller.vertices[i].y > taller.vertices[top].y) top = i;
    taller.vertices[top].y += 0.1f;
    const HullShape raised = MakeHullShape(taller, Scaled(taller, Vector3(1.0f)));
    // The raised pole stands as a tip, whose rounding takes a little off.
    EXPECT_GT(Reach(raised.points, raised.margin, up), Reach(first.points, first.margin, up) + 0.09f);

    for (int i = 0; i < 100; ++i) {
        PhysicsMeshData other = data;
        for (Vector3& v : other.vertices) v *= 1.0f + 0.01f * float(i + 1);
        MakeHullShape(other, Scaled(other, Vector3(1.0f)));
    }
    const HullShape again = MakeHullShape(data, Scaled(data, Vector3(1.0f)));
    EXPECT_EQ(again.points, first.points);
    EXPECT_EQ(again.margin, first.margin);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, HullShapeTest,
    ::testing::Values(HullCase{"whole", Tomato, Vector3(1.0f), {}},
                      HullCase{"half", Tomato, Vector3(1.0f), {{{0.0f, 0.05f, 0.0f}, {0.0f, 1.0f, 0.0f}}}},
                      HullCase{"wedge", Tomato, Vector3(1.0f),
                               {{{0.0f, 0.0f, 0.0f}, {1.0f, 0.2f, 0.0f}}, {{0.0f, 0.0f, 0.0f}, {0.3f, 0.0f, 1.0f}}}},
                      HullCase{"thin slice", Tomato, Vector3(1.0f),
                               {{{0.0f, 0.1f, 0.0f}, {0.0f, 1.0f, 0.0f}}, {{0.0f, 0.13f, 0.0f}, {0.0f, -1.0f, 0.0f}}}},
                      HullCase{"sliver", Tomato, Vector3(0.5f),
                               {{{0.0f, 0.1f, 0.0f}, {0.0f, 1.0f, 0.0f}}, {{0.0f, 0.105f, 0.0f}, {0.0f, -1.0f, 0.0f}}}},
                      HullCase{"melon quarter",
                               Melon,
                               Vector3(1.0f),
                               {{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}}},
                      HullCase{"scaled tip", Carrot, {0.6f, 1.5f, 0.6f}, {{{0.0f, -0.1f, 0.0f}, {0.2f, -1.0f, 0.1f}}}},
                      HullCase{"brick corner", Brick, Vector3(1.0f), {{{0.3f, 0.0f, 0.1f}, {1.0f, 0.5f, 0.7f}}}}),
    [](const ::testing::TestParamInfo<HullCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace

