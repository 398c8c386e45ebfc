/*
 * Cuts generated shapes with planes and measures the pieces: their volume, closure, side of the
 * plane and cap area. Most cuts go through one parameterised body, fed by a table of SplitCase
 * rows that name the shape, the plane and the outcome; the tests after it cover what a table can't
 * express. Hull::Build turns a mesh into a hull, Split returns two hulls and a cut centre, and
 * CreateMesh turns a hull back into a mesh that the helpers can measure. Piece a lies on the side
 * the normal points to, piece b on the other. The size limits are shared by the whole process
 * until the engine is reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/mesh/hull.h"
#include "engine/mesh/hull_mappers.h"
#include "engine/mesh/mesh_shapes.h"
#include "engine/render/mesh.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/mesh_checks.h"

namespace {

using engine::Color;
using engine::Hull;
using engine::HullKind;
using engine::Mesh;
using engine::MeshShapes;
using engine::Vector2;
using engine::Vector3;

using kitchen::testing::ClosedAndOriented;
using kitchen::testing::SignedVolume;

// Area of the triangles lying in the plane, and whether all of them face
// the given way.
struct Cap {
    double area = 0.0;
    // Stays true when no triangle lies in the plane, so it says something only together with the
    // area.
    bool facing = true;
};
// The normal must have unit length, because the distance test reads the dot product as a distance.
// The facing vector may have any length, as only the sign of its dot product counts.
Cap CapOf(const Mesh& mesh, const Vector3& point, const Vector3& normal, const Vector3& facing) {
    const auto& v = mesh.GetVertices();
    const auto t = mesh.GetTriangles();
    Cap cap;
    // Comparing i + 2 with the size avoids subtracting from an unsigned zero when the mesh has no
    // triangles.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 &a = v[size_t(t[i])], &b = v[size_t(t[i + 1])], &c = v[size_t(t[i + 2])];
        // All three corners must be within 1e-5 of the plane. Side triangles that merely end at
        // the cut have one or two corners there and are left out.
        auto on = [&](const Vector3& p) { return std::fabs(glm::dot(p - point, normal)) < 1e-5f; };
        if (!on(a) || !on(b) || !on(c)) continue;
        // The cross product is twice the triangle's area long and points to the side from which
        // the winding runs counterclockwise, so one vector serves both checks.
        const Vector3 face = glm::cross(b - a, c - a);
        cap.area += glm::length(face) * 0.5;
        // A sliver with almost no area has no dependable direction, so it adds to the area but
        // can't fail the facing check.
        if (glm::length(face) > 1e-9f && glm::dot(face, facing) <= 0.0f) cap.facing = false;
    }
    return cap;
}

// A 2 by 2 square without its upper right quarter, listed counterclockwise: area 3, with an inward
// corner at (1, 1). A cap filled as if the outline were convex would cover that missing quarter.
std::vector<Vector2> LOutline() { return {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}; }

// Says which pieces have any geometry. Split returns both hulls in each case; the missing one is
// empty, not null.
enum class Expect { BothPieces, OnlyA, OnlyB, Neither };

struct SplitCase {
    const char* name;
    // A function and not a mesh, because the table is evaluated before any test body runs; the
    // mesh is made inside the test, once the fixture is set up.
    std::function<Mesh*()> make;
    int kind;
    Vector3 point;
    Vector3 normal;
    Expect expect;
    double capArea;  // < 0: not checked
    Vector3 center;  // the cut centre expected, checked when capArea >= 0 or nothing is cut
    // Added to A's cap area to get the in-plane area expected of B. For LShapeAlongItsStep that is
    // a cap of 1 plus a step of 1, so 2 in all.
    double surfaceInPlaneB = 0.0;  // B's own faces lying in the plane, beside its cap
};

class HullSplitProperties : public kitchen::testing::EngineTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(HullSplitProperties, PiecesKeepVolumeSidesAndClosure) {
    const SplitCase& c = GetParam();
    Mesh* source = c.make();
    // A copy, since auto drops the reference; comparing with it after the split shows that the
    // source mesh was not touched.
    const auto before = source->GetVertices();
    auto hull = Hull::Build(*source, c.kind);
    ASSERT_TRUE(hull);
    Mesh* whole = hull->CreateMesh();
    const double volume = SignedVolume(*whole);
    // The volume scales the tolerances below, so a zero or negative one would make those checks
    // meaningless.
    ASSERT_GT(volume, 0.0) << "the shapes are wound outwards";
    ASSERT_TRUE(ClosedAndOriented(*whole));

    // The normal goes in as the table has it, often not of unit length: (1, 1, 0.3) is about 1.45
    // long. The checks below use the unit copy n.
    const engine::HullSplit split = hull->Split(c.point, c.normal, true);
    ASSERT_TRUE(split.a && split.b);
    EXPECT_EQ(source->GetVertices(), before);
    EXPECT_NEAR(SignedVolume(*hull->CreateMesh()), volume, 1e-9) << "the hull split is left as it was";

    const float length = glm::length(c.normal);
    // A zero normal stays zero here, since dividing by its length would give NaN.
    const Vector3 n = length > 0.0f ? c.normal / length : Vector3(0.0f);
    // Checked before the early returns below, so the centre has to be finite even for a zero
    // normal or a cut that yields nothing.
    EXPECT_TRUE(std::isfinite(split.cutCenter.x) && std::isfinite(split.cutCenter.y) &&
                std::isfinite(split.cutCenter.z));
    if (length > 0.0f) {
        EXPECT_NEAR(glm::dot(split.cutCenter - c.point, n), 0.0f, 1e-4f) << "centre on the plane";
    }

    // Cases without two pieces return from the switch; only BothPieces goes on to the cap checks.
    switch (c.expect) {
        case Expect::Neither:
            EXPECT_TRUE(split.a->IsEmpty());
            EXPECT_TRUE(split.b->IsEmpty());
            return;
        case Expect::OnlyA:
        case Expect::OnlyB: {
            const auto& kept = c.expect == Expect::OnlyA ? split.a : split.b;
            const auto& gone = c.expect == Expect::OnlyA ? split.b : split.a;
            EXPECT_TRUE(gone->IsEmpty());
            ASSERT_FALSE(kept->IsEmpty());
            EXPECT_NEAR(SignedVolume(*kept->CreateMesh()), volume, 1e-6 * volume) << "the whole stays on one side";
            // With nothing cut, the table expects the box's centre dropped onto the plane and not
            // the point passed in: for the plane through (0.3, 2, 0) that is (0, 2, 0).
            EXPECT_NEAR(glm::length(split.cutCenter - c.center), 0.0f, 1e-4f);
            return;
        }
        case Expect::BothPieces:
            break;
    }
    ASSERT_FALSE(split.a->IsEmpty());
    ASSERT_FALSE(split.b->IsEmpty());
    Mesh* a = split.a->CreateMesh();
    Mesh* b = split.b->CreateMesh();
    const double va = SignedVolume(*a), vb = SignedVolume(*b);
    EXPECT_GT(va, 0.0);
    EXPECT_GT(vb, 0.0);
    EXPECT_NEAR(va + vb, volume, 1e-4 * volume);
    // The slack of 1e-5 takes up rounding in vertices computed on the cut. A keeps the side of the
    // normal, B the opposite one.
    for (const Vector3& p : a->GetVertices()) EXPECT_GE(glm::dot(p - c.point, n), -1e-5f);
    for (const Vector3& p : b->GetVertices()) EXPECT_LE(glm::dot(p - c.point, n), 1e-5f);
    // A gap between the cap and the clipped sides, or a cap wound the wrong way, would fail here
    // even if the volumes add up.
    EXPECT_TRUE(ClosedAndOriented(*a));
    EXPECT_TRUE(ClosedAndOriented(*b));
    // Outwards from A at the cut is against the normal and outwards from B is along it, hence the
    // opposite facing vectors.
    const Cap capA = CapOf(*a, c.point, n, -n);
    const Cap capB = CapOf(*b, c.point, n, n);
    EXPECT_TRUE(capA.facing) << "A's cap faces against the normal";
    EXPECT_TRUE(capB.facing) << "B's cap faces along the normal";
    EXPECT_NEAR(capB.area, capA.area + c.surfaceInPlaneB, 1e-4);
    if (c.capArea >= 0.0) {
        EXPECT_NEAR(capA.area, c.capArea, 1e-4);
        EXPECT_NEAR(glm::length(split.cutCenter - c.center), 0.0f, 1e-4f);
    }
    // Compared without a tolerance, so the centre has to be exactly the midpoint of the reported
    // corners.
    EXPECT_EQ(a->GetBounds().center, (a->GetBounds().min() + a->GetBounds().max()) * 0.5f);
}

// A regular polygon of n sides inscribed in radius r.
double PolygonArea(int n, double r) { return 0.5 * n * std::sin(2.0 * M_PI / n) * r * r; }

// Where an area is given it follows from the shape. The diagonal cut of a unit box is 1 by 1.414,
// and the 32-sided equator covers 3.1214, not pi, a difference the 1e-4 tolerance would catch. The
// L's centre is the mean of its three unit squares, (0.5 + 1.5 + 0.5) / 3 = 5/6 on both axes. The
// thin slices are 2e-5 thick, over the default length limit of 1e-5 but under the ratio of 5e-5,
// so the ratio decides there.
INSTANTIATE_TEST_SUITE_P(
    Cases, HullSplitProperties,
    ::testing::Values(
        SplitCase{"BoxThroughTheMiddle", [] { return MeshShapes::Box(Vector3(1.0f)); }, 0, Vector3(0.0f),
                  Vector3(0, 1, 0), Expect::BothPieces, 1.0, Vector3(0.0f)},
        SplitCase{"BoxAtAnAngle", [] { return MeshShapes::Box(Vector3(1.0f, 2.0f, 0.5f)); }, 0,
                  Vector3(0.1f, 0.2f, 0.0f), Vector3(1, 1, 0.3f), Expect::BothPieces, -1.0, Vector3(0.0f)},
        SplitCase{"LegacyBox", [] { return MeshShapes::Box(Vector3(1.0f)); }, 1, Vector3(0.0f, 0.25f, 0.0f),
                  Vector3(0, 1, 0), Expect::BothPieces, 1.0, Vector3(0.0f, 0.25f, 0.0f)},
        // The equator ring lies exactly in the plane.
        SplitCase{"SphereOnItsEquator", [] { return MeshShapes::Ellipsoid(Vector3(1.0f), 32, 32); }, 0,
                  Vector3(0.0f), Vector3(0, 1, 0), Expect::BothPieces, PolygonArea(32, 1.0), Vector3(0.0f)},
        SplitCase{"SphereAtAnAngle", [] { return MeshShapes::Ellipsoid(Vector3(1.0f), 24, 17); }, 0,
                  Vector3(0.0f), Vector3(0.3f, 1, -0.2f), Expect::BothPieces, -1.0, Vector3(0.0f)},
        SplitCase{"LShapedCrossSection", [] { return MeshShapes::Prism(LOutline(), 1.0f); }, 0,
                  Vector3(0, 0, 0.1f), Vector3(0, 0, 1), Expect::BothPieces, 3.0,
                  Vector3(5.0f / 6.0f, 5.0f / 6.0f, 0.1f)},
        // The plane runs along box edges: their vertices lie in it.
        SplitCase{"BoxThroughItsEdges", [] { return MeshShapes::Box(Vector3(1.0f)); }, 0, Vector3(0.0f),
                  Vector3(1, -1, 0), Expect::BothPieces, std::sqrt(2.0), Vector3(0.0f)},
        // The step of the L lies in the plane: that face closes the lower piece.
        SplitCase{"LShapeAlongItsStep", [] { return MeshShapes::Prism(LOutline(), 1.0f); }, 0, Vector3(0, 1, 0),
                  Vector3(0, 1, 0), Expect::BothPieces, 1.0, Vector3(0.5f, 1.0f, 0.0f), 1.0},
        // Shares of the thickness below 5e-5 leave that side empty.
        SplitCase{"ThinSliceAbove", [] { return MeshShapes::Box(Vector3(1.0f)); }, 0,
                  Vector3(0.0f, 0.5f - 2e-5f, 0.0f), Vector3(0, 1, 0), Expect::OnlyB, -1.0,
                  Vector3(0.0f, 0.5f - 2e-5f, 0.0f)},
        SplitCase{"ThinSliceBelow", [] { return MeshShapes::Box(Vector3(1.0f)); }, 0,
                  Vector3(0.0f, -0.5f + 2e-5f, 0.0f), Vector3(0, 1, 0), Expect::OnlyA, -1.0,
                  Vector3(0.0f, -0.5f + 2e-5f, 0.0f)},
        SplitCase{"PlaneMissesTheMesh", [] { return MeshShapes::Box(Vector3(1.0f)); }, 0, Vector3(0.3f, 2.0f, 0.0f),
                  Vector3(0, 1, 0), Expect::OnlyB, -1.0, Vector3(0.0f, 2.0f, 0.0f)},
        SplitCase{"ZeroNormal", [] { return MeshShapes::Box(Vector3(1.0f)); }, 0, Vector3(0.0f), Vector3(0.0f),
                  Expect::Neither, -1.0, Vector3(0.0f)},
        // Thinner than the smallest valid length altogether.
        SplitCase{"FlatterThanTheLengthLimit", [] { return MeshShapes::Box(Vector3(1.0f, 4e-6f, 1.0f)); }, 0,
                  Vector3(0.0f), Vector3(0, 1, 0), Expect::Neither, -1.0, Vector3(0.0f)}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

class HullTest : public kitchen::testing::EngineTest {};

// Build tells two cases apart: an unknown kind gives null, while a mesh without triangles gives a
// valid hull that is empty.
TEST_F(HullTest, KindsAndEmptyMeshes) {
    Mesh* box = MeshShapes::Box(Vector3(1.0f));
    auto fast = Hull::Build(*box, 0);
    auto legacy = Hull::Build(*box, 1);
    ASSERT_TRUE(fast && legacy);
    EXPECT_EQ(Hull::Build(*box, 2), nullptr);
    EXPECT_EQ(Hull::Build(*box, -1), nullptr);
    EXPECT_EQ(fast->Kind(), HullKind::Fast);
    ASSERT_NE(fast->VertexPositions(), nullptr);
    // Six faces with four corners each; corners are not shared between faces, as each face needs
    // its own normals.
    EXPECT_EQ(fast->VertexPositions()->size(), 24u);
    EXPECT_EQ(legacy->VertexPositions(), nullptr) << "only the fast kind exposes positions";
    EXPECT_EQ(legacy->TriangleCount(), 12);

    Mesh* empty = Mesh::Create();
    // Two vertices and no triangles: vertices alone don't make a hull non-empty.
    empty->SetVertices({Vector3(0.0f), Vector3(1.0f)});
    auto none = Hull::Build(*empty, 0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsEmpty());
    const auto split = none->Split(Vector3(0.0f), Vector3(0, 1, 0), true);
    EXPECT_TRUE(split.a->IsEmpty() && split.b->IsEmpty());

    // The made mesh is a new one with bounds of its own.
    Mesh* made = fast->CreateMesh("Copy");
    EXPECT_NE(made, box);
    // Extents are half the size, so a unit box has 0.5 on each axis.
    EXPECT_EQ(made->GetBounds().extents, Vector3(0.5f));
    EXPECT_EQ(made->GetNormals().size(), 24u);
    EXPECT_EQ(made->GetUV().size(), 24u);
    EXPECT_TRUE(made->GetColors().empty()) << "no colour stream is made up";
}

TEST_F(HullTest, APieceSplitsAgain) {
    auto hull = Hull::Build(*MeshShapes::Ellipsoid(Vector3(1.0f, 0.6f, 0.8f), 20, 15), 0);
    const double whole = SignedVolume(*hull->CreateMesh());
    const auto first = hull->Split(Vector3(0.0f), Vector3(0, 1, 0), true);
    // This cut crosses the cap made by the first one, so cap triangles must be as fit for clipping
    // as the original surface.
    const auto second = first.a->Split(Vector3(0.2f, 0.0f, 0.0f), Vector3(1, 0, 0.1f), true);
    ASSERT_FALSE(second.a->IsEmpty());
    ASSERT_FALSE(second.b->IsEmpty());
    Mesh* a = second.a->CreateMesh();
    Mesh* b = second.b->CreateMesh();
    EXPECT_TRUE(ClosedAndOriented(*a));
    EXPECT_TRUE(ClosedAndOriented(*b));
    // The volumes are checked in two stages: the second cut's pieces against the first piece, then
    // the first cut's pieces against the whole.
    EXPECT_NEAR(SignedVolume(*a) + SignedVolume(*b), SignedVolume(*first.a->CreateMesh()), 1e-5);
    EXPECT_NEAR(SignedVolume(*first.a->CreateMesh()) + SignedVolume(*first.b->CreateMesh()), whole, 1e-5);
    // Cutting again must not bring back anything from below the first plane.
    for (const Vector3& p : a->GetVertices()) EXPECT_GE(p.y, -1e-6f);
}

// Colours and uvs that are linear in the position stay so on every vertex a
// cut makes, so interpolation along clipped edges is exact.
TEST_F(HullTest, ClippedEdgesInterpolateEveryAttribute) {
    Mesh* box = MeshShapes::Box(Vector3(1.0f));
    // Moves the box's range of -0.5 to 0.5 onto 0 to 1, so the corner (-0.5, 0.5, 0.5) becomes (0,
    // 1, 1).
    auto colorOf = [](const Vector3& p) { return Color(p.x + 0.5f, p.y + 0.5f, p.z + 0.5f, 1.0f); };
    auto uvOf = [](const Vector3& p) { return Vector2(p.x * 2.0f, p.z - p.y); };
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    for (const Vector3& p : box->GetVertices()) {
        colors.push_back(colorOf(p));
        uv.push_back(uvOf(p));
    }
    box->SetColors(colors);
    box->SetUV(uv);
    // Unit length matters here, because cap vertices are recognised below by a dot product of 1 or
    // -1.
    const Vector3 n = glm::normalize(Vector3(0.4f, 1.0f, 0.7f));
    const auto split = Hull::Build(*box, 0)->Split(Vector3(0.05f), n, true);
    for (const auto& piece : {split.a, split.b}) {
        Mesh* m = piece->CreateMesh();
        ASSERT_EQ(m->GetColors().size(), m->GetVertices().size());
        for (size_t i = 0; i < m->GetVertices().size(); ++i) {
            const Vector3 p = m->GetVertices()[i];
            // Colours are compared before caps are skipped, so without a colour mapper the cap
            // must carry the interpolated surface colour too.
            const Color c = m->GetColors()[i], want = colorOf(p);
            EXPECT_NEAR(c.r, want.r, 1e-5f);
            EXPECT_NEAR(c.g, want.g, 1e-5f);
            EXPECT_NEAR(c.b, want.b, 1e-5f);
            const Vector3 normal = m->GetNormals()[i];
            // The outer fabs covers both pieces, whose caps face opposite ways. Cap uvs don't
            // follow uvOf, so these vertices skip the rest.
            const bool cap = std::fabs(std::fabs(glm::dot(normal, n)) - 1.0f) < 1e-6f;
            if (cap) continue;
            EXPECT_NEAR(glm::length(m->GetUV()[i] - uvOf(p)), 0.0f, 1e-5f);
            // Clipped faces keep their face normal.
            const Vector3 axis = glm::abs(normal);
            // A box face normal has a single component of 1 or -1, so the absolute values add up
            // to 1. A tilted unit normal gives more: (0.6, 0.8, 0) gives 1.4.
            EXPECT_NEAR(axis.x + axis.y + axis.z, 1.0f, 1e-5f);
        }
    }
}

TEST_F(HullTest, MappersGiveTheCapItsUvsAndColour) {
    Mesh* box = MeshShapes::Box(Vector3(2.0f));
    auto* holder = engine::GameObject::Create("Mappers");
    auto* uvMapper = holder->AddComponent<engine::HullUvMapper>();
    // Position and then size, so cap uvs must fall between 0.5 and 0.75 on both axes.
    uvMapper->rect = engine::Rect{0.5f, 0.5f, 0.25f, 0.25f};
    auto* colorMapper = holder->AddComponent<engine::HullColorMapper>();
    colorMapper->color = Color(1.0f, 0.2f, 0.1f, 1.0f);
    const auto split = Hull::Build(*box, 0)->Split(Vector3(0.0f), Vector3(0, 1, 0), true, uvMapper, colorMapper);
    Mesh* a = split.a->CreateMesh();
    ASSERT_EQ(a->GetColors().size(), a->GetVertices().size()) << "a colour mapper adds the colour stream";
    int capVertices = 0;
    for (size_t i = 0; i < a->GetVertices().size(); ++i) {
        // Both conditions are needed: the side walls of A also have vertices at y = 0, but their
        // normals point sideways and they belong to the surface.
        if (a->GetNormals()[i] != Vector3(0, -1, 0) || a->GetVertices()[i].y != 0.0f) {
            EXPECT_EQ(a->GetColors()[i], Color::White) << "the surface of a mesh without colours reads white";
            continue;
        }
        ++capVertices;
        EXPECT_EQ(a->GetColors()[i], colorMapper->color);
        const Vector2 t = a->GetUV()[i];
        EXPECT_TRUE(t.x >= 0.5f && t.x <= 0.75f && t.y >= 0.5f && t.y <= 0.75f) << t.x << ", " << t.y;
    }
    // A square cap has at least four corners; without this check the loop would also pass if no
    // cap vertex were found.
    EXPECT_GE(capVertices, 4);
}

TEST_F(HullTest, LimitsAreSetForTheProcessAndResetWithTheEngine) {
    auto hull = Hull::Build(*MeshShapes::Box(Vector3(1.0f)), 0);
    // A slice of a fifth of the thickness is refused under a ratio of 0.25.
    engine::HullLimits::SetSmallestValidRatio(0.25f);
    // The part above y = 0.3 is 0.2 of the box's height, under 0.25, while the part below is 0.8
    // and stays.
    auto split = hull->Split(Vector3(0.0f, 0.3f, 0.0f), Vector3(0, 1, 0), true);
    EXPECT_TRUE(split.a->IsEmpty());
    EXPECT_FALSE(split.b->IsEmpty());
    // Longer than the box is high, so even a cut into equal halves, which the ratio allows, leaves
    // nothing.
    engine::HullLimits::SetSmallestValidLength(2.0f);
    split = hull->Split(Vector3(0.0f), Vector3(0, 1, 0), true);
    EXPECT_TRUE(split.a->IsEmpty() && split.b->IsEmpty());

    // The limits outlive the hull and the test, so raised values would reach later splits if
    // nothing put them back.
    engine::Engine::Reset();
    EXPECT_EQ(engine::HullLimits::SmallestValidLength(), 1e-5f);
    EXPECT_EQ(engine::HullLimits::SmallestValidRatio(), 5e-5f);
}

TEST_F(HullTest, WithoutFillThePiecesStayOpenButTheCentreIsReported) {
    auto hull = Hull::Build(*MeshShapes::Box(Vector3(1.0f)), 0);
    const auto split = hull->Split(Vector3(0.0f, 0.1f, 0.0f), Vector3(0, 1, 0), false);
    Mesh* a = split.a->CreateMesh();
    EXPECT_FALSE(ClosedAndOriented(*a));
    // An exact zero is right here: with no triangle in the plane, nothing is ever added to the
    // area.
    EXPECT_EQ(CapOf(*a, Vector3(0.0f, 0.1f, 0.0f), Vector3(0, 1, 0), Vector3(0, -1, 0)).area, 0.0);
    EXPECT_NEAR(glm::length(split.cutCenter - Vector3(0.0f, 0.1f, 0.0f)), 0.0f, 1e-5f);
}

}  // namespace
