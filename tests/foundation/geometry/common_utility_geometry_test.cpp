/*
 * Pins down the exact results of a set of geometry, text, rounding and ballistics helpers, edge
 * cases included. Most tests feed literal inputs to static functions and compare with values that
 * can be worked out by hand; several run through a table of cases. Only the activation and
 * billboard tests need the engine fixture. The mesh tests share one cube whose winding is itself
 * checked, and the random sector tests reseed the shared generator so that their draws repeat.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/util/random.h"
#include "foundation/geometry/sector.h"
#include "foundation/utilities/common_utility.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Vector2;
using engine::Vector3;
using Side = CommonUtility::LineSide;

// Compares component by component, so a failure names the axis; the tolerance applies to each axis
// and not to the distance.
void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// --- Scene objects -------------------------------------------------------------

class EnableCounter : public engine::Component {
public:
    // Counting the callbacks shows how many transitions took place, which the active flag alone
    // cannot tell.
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class SetObjectActiveTest : public testing::EngineTest {};

TEST_F(SetObjectActiveTest, ChangesTheFlagOnlyWhenItDiffers) {
    engine::GameObject* go = engine::GameObject::Create("Box");
    auto* counter = go->AddComponent<EnableCounter>();
    // Adding the component to an active object already enables it once, so the later counts start
    // from 1 and not from 0.
    ASSERT_EQ(counter->enables, 1);

    CommonUtility::SetObjectActive(go, true);
    EXPECT_EQ(counter->enables, 1);
    EXPECT_EQ(counter->disables, 0);

    CommonUtility::SetObjectActive(go, false);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(counter->disables, 1);
    CommonUtility::SetObjectActive(go, false);
    EXPECT_EQ(counter->disables, 1);

    CommonUtility::SetObjectActive(go, true);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(counter->enables, 2);

    CommonUtility::SetObjectActive(nullptr, true);  // a missing object is left alone
}

TEST_F(SetObjectActiveTest, BillboardTakesTheCameraOrientation) {
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->GetTransform()->SetRotation(engine::math::Euler(20.0f, 130.0f, 10.0f));
    engine::GameObject* board = engine::GameObject::Create("Board");
    board->GetTransform()->SetPosition({3.0f, 1.0f, -2.0f});

    // The board copies the camera's orientation and does not turn to face its position. It stands
    // away from the camera on purpose: a version that looked at the camera would give another
    // direction here. Matching forward and up fixes the whole rotation.
    CommonUtility::BillboardRotation(board->GetTransform(), camera->GetTransform());

    ExpectNear(camera->GetTransform()->Forward(), board->GetTransform()->Forward());
    ExpectNear(camera->GetTransform()->Up(), board->GetTransform()->Up());
}

// --- Text -----------------------------------------------------------------------

TEST(CommonUtilityText, TimeStrings) {
    struct Case {
        TimeSpan duration;
        bool showMinutes;
        const char* expected;
    };
    // The minute form leaves out a zero minute part but keeps two digits for the seconds, so 5 s
    // gives "05". Hours are dropped in both forms: 1 h 2 min 5 s gives "2:05" or 2 * 60 + 5 =
    // "125s". Fractions are cut off, not rounded, so 0.9 s gives "00".
    const Case cases[] = {
        {TimeSpan::FromParts(0, 0, 0, 65), true, "1:05"}, {TimeSpan::FromParts(0, 0, 0, 65), false, "65s"},
        {TimeSpan::FromParts(0, 0, 0, 5), true, "05"},    {TimeSpan::FromParts(0, 1, 2, 5), true, "2:05"},
        {TimeSpan::FromParts(0, 1, 2, 5), false, "125s"}, {TimeSpan::FromParts(0, 0, 12, 34), true, "12:34"},
        {TimeSpan::FromSeconds(0.9), true, "00"},         {TimeSpan(), false, "0s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonUtility::GetTimeString(c.duration, c.showMinutes), c.expected)
            << c.duration.TotalSeconds() << " s, showMinutes " << c.showMinutes;
}

TEST(CommonUtilityText, ClearEmptiesTheBuilder) {
    std::string text = "abc";
    CommonUtility::Clear(text);
    EXPECT_TRUE(text.empty());
}

// --- Numbers --------------------------------------------------------------------

TEST(CommonUtilityNumbers, IntegerRounding) {
    struct Case {
        int value, step, down, up;
    };
    // Rounding down removes the remainder and rounding up adds one step to that result: -17 has
    // remainder -2 by 5, giving -15 and then -10. A step of 0 gives 0 both ways. The smallest int
    // with step -1 is listed because taking that remainder directly overflows in C++.
    const Case cases[] = {
        {17, 5, 15, 20}, {-17, 5, -15, -10},  // remainders truncate toward zero
        {10, 5, 10, 15},                      // an exact multiple moves up a whole step
        {11, 5, 10, 15}, {0, 5, 0, 5},
        {17, 0, 0, 0},   {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::min(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtility::RoundDown(c.value, c.step), c.down) << c.value << " by " << c.step;
        // Rounding up would add -1 to the smallest int and overflow, so that row's last value is a
        // filler that is never compared.
        if (c.step != -1) {
            EXPECT_EQ(CommonUtility::RoundUp(c.value, c.step), c.up) << c.value << " by " << c.step;
        }
    }
}

TEST(CommonUtilityNumbers, FloatRounding) {
    EXPECT_FLOAT_EQ(CommonUtility::RoundDown(17.5f, 5.0f), 15.0f);
    // As with integers, the remainder keeps the sign of the value: -17.5 leaves -2.5, so the
    // result moves toward zero to -15.
    EXPECT_FLOAT_EQ(CommonUtility::RoundDown(-17.5f, 5.0f), -15.0f);
    EXPECT_FLOAT_EQ(CommonUtility::RoundUp(17.5f, 5.0f), 20.0f);
    EXPECT_FLOAT_EQ(CommonUtility::RoundUp(10.0f, 5.0f), 15.0f);
    // A zero step gives 0 like the integer forms, not NaN.
    EXPECT_EQ(CommonUtility::RoundDown(17.5f, 0.0f), 0.0f);
    // NaN compares unequal to everything, itself included, so this equality also rules NaN out.
    EXPECT_EQ(CommonUtility::RoundUp(17.5f, 0.0f), 0.0f);
}

TEST(CommonUtilityNumbers, SmallHelpers) {
    EXPECT_TRUE(CommonUtility::IsEven(0));
    EXPECT_TRUE(CommonUtility::IsEven(-4));
    // In C++ -3 % 2 is -1, so a check for oddness that compares the remainder with 1 would take -3
    // for even.
    EXPECT_FALSE(CommonUtility::IsEven(-3));
    EXPECT_FALSE(CommonUtility::IsEven(7));
    // One NaN component is enough to flag the whole vector.
    EXPECT_TRUE(CommonUtility::CheckIsNaN({0.0f, std::nanf(""), 0.0f}));
    EXPECT_FALSE(CommonUtility::CheckIsNaN({1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(CommonUtility::ScaleVector({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
    EXPECT_EQ(CommonUtility::ScaleVector({1, 2, 3}, 2, 0, -1), Vector3(2, 0, -3));
    const engine::Color c(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(CommonUtility::ToColor(CommonUtility::ToVector4(c)), c);
    // Each component is clamped against its own bounds: -1 rises to 0, 5 falls to 1 and 0.5 stays.
    EXPECT_EQ(CommonUtility::Clamp(Vector3(-1, 5, 0.5f), Vector3(0), Vector3(1)), Vector3(0, 1, 0.5f));
    EXPECT_EQ(CommonUtility::Clamp(Vector2(2, -2), Vector2(0), Vector2(1)), Vector2(1, 0));
}

// --- Angles and rotation ----------------------------------------------------------

TEST(CommonUtilityAngles, PlaneAngles) {
    // The plane form is signed, with counterclockwise turns positive, so swapping the arguments
    // flips the sign. Opposite vectors give +180, not -180.
    EXPECT_FLOAT_EQ(CommonUtility::Angle(Vector2(1, 0), Vector2(0, 1)), 90.0f);
    EXPECT_FLOAT_EQ(CommonUtility::Angle(Vector2(0, 1), Vector2(1, 0)), -90.0f);
    EXPECT_FLOAT_EQ(CommonUtility::Angle(Vector2(1, 0), Vector2(-1, 0)), 180.0f);
    EXPECT_EQ(CommonUtility::Angle(Vector2(2, 0), Vector2(5, 0)), 0.0f);

    EXPECT_FLOAT_EQ(CommonUtility::AngleAbs(Vector2(1, 0), Vector2(0, -3)), 90.0f);
    // A zero vector has no direction; its dot product of 0 reads as a right angle, so the result
    // is 90 and not NaN.
    EXPECT_FLOAT_EQ(CommonUtility::AngleAbs(Vector2(0, 0), Vector2(1, 0)), 90.0f);
    // A vector whose normalised dot with itself rounds to just above 1 has
    // an angle of 0 with itself, not NaN.
    bool found = false;
    // Which vectors round above 1 depends on float arithmetic, so the loops search for one instead
    // of fixing it. The flag then proves that the case was really exercised.
    for (int i = 1; i < 200 && !found; ++i) {
        for (int j = 1; j < 200 && !found; ++j) {
            const Vector2 v(i * 0.01f, j * 0.013f);
            if (CommonUtility::Dot(CommonUtility::Normalized(v), CommonUtility::Normalized(v)) <= 1.0f)
                continue;
            found = true;
            EXPECT_EQ(CommonUtility::AngleAbs(v, v), 0.0f) << v.x << ", " << v.y;
        }
    }
    EXPECT_TRUE(found);
    EXPECT_FLOAT_EQ(CommonUtility::AngleAbs(Vector2(0.1f, 0.1f), Vector2(-3.0f, -3.0f)), 180.0f);
}

TEST(CommonUtilityAngles, SpaceAngleSumsTheCrossComponents) {
    // The angle is atan2 of the summed cross components and the dot product. Here the cross
    // product is (0, 0, 1) and the dot product 0, giving 90. With the arguments swapped the sum is
    // -1, and -90 is reported as 270, unlike the signed plane form.
    EXPECT_FLOAT_EQ(CommonUtility::Angle(Vector3(1, 0, 0), Vector3(0, 1, 0)), 90.0f);
    // The summed cross product is -1 here, so the angle comes out past 180.
    EXPECT_FLOAT_EQ(CommonUtility::Angle(Vector3(0, 1, 0), Vector3(1, 0, 0)), 270.0f);
    // The cross components cancel: atan2(0, 0) is 0 although the vectors are
    // perpendicular.
    EXPECT_EQ(CommonUtility::Angle(Vector3(1, 0, 0), Vector3(0, 1, 1)), 0.0f);
    // Parallel vectors have a zero cross product and a positive dot product, so the result is 0
    // whatever their lengths.
    EXPECT_EQ(CommonUtility::Angle(Vector3(1, 2, 3), Vector3(2, 4, 6)), 0.0f);
}

TEST(CommonUtilityAngles, Rotate2DTurnsTheOffsetAboutTheAnchor) {
    // The first argument is the anchor and the second an offset from it, not a second point. The
    // offset (1, 0) turned by 90 degrees is (0, 1), and adding the anchor (1, 1) gives (1, 2).
    const Vector2 r = CommonUtility::Rotate2D(Vector2(1, 1), Vector2(1, 0), 90.0f);
    EXPECT_NEAR(r.x, 1.0f, 1e-6f);
    EXPECT_NEAR(r.y, 2.0f, 1e-6f);
    // In the space form z comes from the anchor alone: the result keeps 7, and the offset's -5 has
    // no effect.
    const Vector3 r3 = CommonUtility::Rotate2D(Vector3(1, 1, 7), Vector3(1, 0, -5), 180.0f);
    ExpectNear(Vector3(0, 1, 7), r3);
}

TEST(CommonUtilityAngles, AvoidJumpsKeepsTheNearerSign) {
    // A quaternion and its negation describe the same rotation. The function returns the first
    // argument with whichever sign lies nearer to the second, so that blending between them takes
    // the short way.
    const engine::Quaternion q = engine::math::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(CommonUtility::avoidJumps(q, q), q);
    EXPECT_EQ(CommonUtility::avoidJumps(q, -q), -q);
    // Equally far both ways: the flipped one.
    const engine::Quaternion a(1, 0, 0, 0), b(0, 1, 0, 0);
    // Both signs of a lie at distance sqrt(2) from b, so this fixes how a tie is broken.
    EXPECT_EQ(CommonUtility::avoidJumps(a, b), -a);
}

TEST(CommonUtilityAngles, OrthoNormalizeGivesAUnitPerpendicular) {
    struct Case {
        Vector3 first, second;
    };
    // The last four rows give no perpendicular by plain projection: subtracting the part along the
    // first vector leaves zero. The function must then pick a direction of its own, so the checks
    // ask for unit length and a right angle, not for a particular vector.
    const Case cases[] = {
        {{3, 0, 0}, {1, 1, 0}},     {{0, 2, 0}, {0, 5, 1}},
        {{1, 2, 3}, {-4, 0.5f, 2}}, {{0, 0, 4}, {0, 0, 2}},  // parallel
        {{0, 3, 0}, {0, -1, 0}},                             // opposite
        {{1, 1, 0}, {0, 0, 0}},                              // zero second vector
    };
    for (const Case& c : cases) {
        Vector3 a = c.first, b = c.second;
        // This form changes both arguments, so it works on copies and the table row stays intact
        // for the second call below.
        CommonUtility::OrthoNormalize(a, b);
        EXPECT_NEAR(glm::length(a), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::length(b), 1.0f, 1e-5f);
        EXPECT_NEAR(glm::dot(a, b), 0.0f, 1e-5f);
        // The form that returns its result takes the untouched inputs and must give exactly the
        // same second vector, including any direction picked for degenerate input.
        EXPECT_EQ(CommonUtility::OrthoNormalize(c.first, c.second), b);
    }
    // It keeps the second vector's side of the plane.
    Vector3 a(1, 0, 0), b(1, 1, 0);
    // Removing the x part of (1, 1, 0) leaves (0, 1, 0). The opposite vector would pass the length
    // and angle checks above, so the direction is checked here.
    CommonUtility::OrthoNormalize(a, b);
    ExpectNear(Vector3(0, 1, 0), b);
}

// --- Containment and intersection ---------------------------------------------------

TEST(CommonUtilityContainment, TrianglesContainOnlyWhenCounterClockwise) {
    const Vector2 a(0, 0), b(1, 0), c(0, 1);
    EXPECT_TRUE(CommonUtility::IsPointInsideTriangle(a, b, c, {0.5f, 0.0f}));  // on an edge
    EXPECT_TRUE(CommonUtility::IsPointInsideTriangle(a, b, c, {0.2f, 0.2f}));
    EXPECT_FALSE(CommonUtility::IsPointInsideTriangle(a, b, c, {0.8f, 0.8f}));
    // Swapping two corners makes the winding clockwise, and then even points inside or on an edge
    // are rejected. Callers have to order the corners themselves.
    EXPECT_FALSE(CommonUtility::IsPointInsideTriangle(a, c, b, {0.5f, 0.0f}));
    EXPECT_FALSE(CommonUtility::IsPointInsideTriangle(a, c, b, {0.2f, 0.2f}));
}

TEST(CommonUtilityContainment, CirclesAndSpheresAreStrict) {
    // A point at a distance equal to the radius is outside. For the sphere, (1, 3, 1) is exactly 2
    // from the centre and fails, while (1, 2.9, 1) at 1.9 passes.
    EXPECT_FALSE(CommonUtility::IsPointInsideCircle({0, 0}, 1.0f, {1, 0}));
    EXPECT_TRUE(CommonUtility::IsPointInsideCircle({0, 0}, 1.0f, {0.99f, 0}));
    EXPECT_FALSE(CommonUtility::IsPointInsideSphere({1, 1, 1}, 2.0f, {1, 3, 1}));
    EXPECT_TRUE(CommonUtility::IsPointInsideSphere({1, 1, 1}, 2.0f, {1, 2.9f, 1}));
}

TEST(CommonUtilityContainment, Sectors) {
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The opening of 90 degrees is the full angle, so points up to 45 degrees on either side of
    // the direction qualify. The allowed distance runs from 0.5 inclusive to 2 exclusive.
    const Case cases[] = {
        {{1.0f, 0.9f}, true},    // about 42 degrees
        {{1.0f, 1.1f}, false},   // about 48 degrees
        {{0.4f, 0.0f}, false},   // inside the inner radius
        {{0.5f, 0.0f}, true},    // exactly on the inner radius counts
        {{2.0f, 0.0f}, false},   // on the outer radius does not
        {{-1.0f, 0.0f}, false},  // behind
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtility::IsPointInsideSector2D(c.point, {0, 0}, {1, 0}, 90.0f, 2.0f, 0.5f), c.inside)
            << c.point.x << ", " << c.point.y;
        // The fields are the opening angle, the outer radius and the inner radius, in that order;
        // swapping the radii would leave an empty range.
        const Sector sector{90.0f, 2.0f, 0.5f};
        // The flat form ignores z: the point's 9 and the position's -3 do not matter. The space
        // form gets the same shape laid out in the xz plane, so one table serves all three.
        EXPECT_EQ(sector.IsPointInside2D({c.point.x, c.point.y, 9.0f}, {0, 0, -3}, {1, 0, 0}), c.inside);
        EXPECT_EQ(sector.IsPointInside3D({c.point.x, 0.0f, c.point.y}, {0, 0, 0}, {1, 0, 0}), c.inside);
    }
}

TEST(CommonUtilityContainment, SideOfLineHasADeadBand) {
    const CommonUtility::Line line({0, 0}, {0, 1});
    // Points close to the line count as on it. These cases place the edge of that band between
    // 0.05 and 0.5 for a line of length 1, without fixing it more closely.
    EXPECT_EQ(CommonUtility::GetSideOfLine(line, {0.05f, 0.5f}), Side::ON);
    EXPECT_EQ(CommonUtility::GetSideOfLine(line, {0.5f, 0.5f}), Side::RIGHT);
    // The point lies beyond the end at y = 1, so the side is taken relative to the endless line.
    // Left and right are seen looking from the first point to the second.
    EXPECT_EQ(CommonUtility::GetSideOfLine(line, {-0.5f, 3.0f}), Side::LEFT);
}

TEST(CommonUtilityContainment, LineAndSegmentCrossings) {
    Vector2 p(9.0f);
    // The first two points define an endless line, so the crossing at x = 5 counts although it
    // lies past (1, 0).
    EXPECT_TRUE(CommonUtility::IntersectionLineAndLineSegment({0, 0}, {1, 0}, {5, -1}, {5, 3}, p));
    EXPECT_NEAR(p.x, 5.0f, 1e-6f);
    EXPECT_NEAR(p.y, 0.0f, 1e-6f);
    // The segment touching the line or staying on one side does not cross it.
    EXPECT_FALSE(CommonUtility::IntersectionLineAndLineSegment({0, 0}, {1, 0}, {5, 0}, {5, 3}, p));
    EXPECT_FALSE(CommonUtility::IntersectionLineAndLineSegment({0, 0}, {1, 0}, {5, 1}, {5, 3}, p));

    EXPECT_TRUE(CommonUtility::IntersectionLineSegmentAndLineSegment({0, 0}, {2, 2}, {0, 2}, {2, 0}, p));
    EXPECT_NEAR(p.x, 1.0f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);
    // The lines cross, but outside the second segment.
    EXPECT_FALSE(
        CommonUtility::IntersectionLineSegmentAndLineSegment({0, 0}, {2, 2}, {0, 2}, {0.5f, 1.5f}, p));
    // The carrying lines meet at (3, 3), which is an end of the second segment but lies past the
    // end of the first at (2, 2).
    EXPECT_FALSE(CommonUtility::IntersectionLineSegmentAndLineSegment({0, 0}, {2, 2}, {3, 3}, {4, 0}, p));
}

TEST(CommonUtilityContainment, PolygonsAndAverages) {
    const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The area is signed: counterclockwise corners give a positive value and the same square
    // listed clockwise gives -1. Code that needs a size has to take the absolute value.
    EXPECT_FLOAT_EQ(CommonUtility::PolyArea(square), 1.0f);
    EXPECT_FLOAT_EQ(CommonUtility::PolyArea({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), -1.0f);
    EXPECT_EQ(CommonUtility::PolyArea({}), 0.0f);
    const Vector2 c = CommonUtility::Center({0, 0}, {3, 0}, {0, 3});
    EXPECT_FLOAT_EQ(c.x, 1.0f);
    EXPECT_FLOAT_EQ(c.y, 1.0f);

    // With no contacts the average is the zero vector, not the result of dividing by a count of
    // zero.
    EXPECT_EQ(CommonUtility::GetAverageContactPoint({}), Vector2(0.0f));
    EXPECT_EQ(CommonUtility::GetAverageNormal({}), Vector2(0.0f));
    const std::vector<ContactPoint2D> contacts = {{{0, 0}, {0, 1}}, {{2, 4}, {1, 0}}};
    EXPECT_EQ(CommonUtility::GetAverageContactPoint(contacts), Vector2(1, 2));
    // The normals are averaged but not normalised again: (0, 1) and (1, 0) give (0.5, 0.5), which
    // is shorter than 1.
    EXPECT_EQ(CommonUtility::GetAverageNormal(contacts), Vector2(0.5f, 0.5f));
}

// A unit cube centred on the origin, every triangle wound so that
// Cross(b - a, c - a) points out of the cube.
struct Cube {
    std::vector<Vector3> vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                                     {-0.5f, 0.5f, -0.5f},  {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                     {0.5f, 0.5f, 0.5f},    {-0.5f, 0.5f, 0.5f}};
    // Winding and order both matter. The first triangle 0, 2, 1 has edges (1, 1, 0) and (1, 0, 0),
    // whose cross product (0, 0, -1) points out of the back. The back face also has to stay first,
    // because the axis line test relies on which triangle is met first.
    std::vector<int> triangles = {0, 2, 1, 0, 3, 2,   // back (-z)
                                  4, 5, 6, 4, 6, 7,   // front (+z)
                                  0, 1, 5, 0, 5, 4,   // bottom
                                  3, 7, 6, 3, 6, 2,   // top
                                  0, 4, 7, 0, 7, 3,   // left
                                  1, 2, 6, 1, 6, 5};  // right
};

TEST(CommonUtilityMeshes, CubeOutwardNormalsAreWhatTheTestsAssume) {
    const Cube cube;
    for (size_t i = 0; i < cube.triangles.size(); i += 3) {
        const Vector3 a = cube.vertices[cube.triangles[i]];
        const Vector3 b = cube.vertices[cube.triangles[i + 1]];
        const Vector3 c = cube.vertices[cube.triangles[i + 2]];
        // The cube is centred on the origin, so a triangle's centroid is itself an outward
        // direction; a positive dot product means that the normal points the same way.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f), 0.0f) << "triangle " << i / 3;
    }
}

TEST(CommonUtilityMeshes, ConvexContainment) {
    const Cube cube;
    EXPECT_TRUE(CommonUtility::IsPointInsideConvexMesh(cube.vertices, cube.triangles, {0, 0, 0}));
    // This point lies exactly on the face x = 0.5, which counts as inside.
    EXPECT_TRUE(CommonUtility::IsPointInsideConvexMesh(cube.vertices, cube.triangles, {0.5f, 0.2f, -0.4f}));
    EXPECT_FALSE(CommonUtility::IsPointInsideConvexMesh(cube.vertices, cube.triangles, {0.6f, 0, 0}));
    EXPECT_FALSE(CommonUtility::IsPointInsideConvexMesh(cube.vertices, cube.triangles, {0, -0.51f, 0}));
    // Fewer than three indices: nothing rules the point out.
    EXPECT_TRUE(CommonUtility::IsPointInsideConvexMesh(cube.vertices, {0, 1}, {5, 5, 5}));
}

TEST(CommonUtilityMeshes, AxisLineContainment) {
    const Cube cube;
    // The leftover entry shows that the list is emptied before it is filled: six hits remain, one
    // for each axis direction, and not seven.
    std::vector<Vector3> hits = {{9, 9, 9}};
    EXPECT_TRUE(
        CommonUtility::IsPointInsideMesh(cube.vertices, cube.triangles, {0.1f, 0.2f, 0.05f}, 2.0f, hits));
    EXPECT_EQ(hits.size(), 6u);
    // The first entry is for the back direction: the line meets z = -0.5 at
    // t = (0.05 + 0.5) / 2 and z = 0.5 at a negative t; the first triangle
    // in index order that the line meets is the back face.
    EXPECT_NEAR(hits[0].x, 0.275f, 1e-5f);

    EXPECT_FALSE(
        CommonUtility::IsPointInsideMesh(cube.vertices, cube.triangles, {2, 0.1f, 0.1f}, 1.0f, hits));
    // At x = 2 the lines along y and z miss the cube, so not every direction can record a hit.
    EXPECT_LT(hits.size(), 6u);
    EXPECT_FALSE(CommonUtility::IsPointInsideMesh(cube.vertices, {}, {0, 0, 0}, 1.0f, hits));
    // With no triangles the list still has to be emptied, or the hits of the previous call would
    // appear to belong to this one.
    EXPECT_TRUE(hits.empty());
}

TEST(CommonUtilityMeshes, MeshFormsReadTheMeshGeometry) {
    const Cube cube;
    engine::Mesh mesh;
    mesh.SetVertices(cube.vertices);
    mesh.SetTriangles(cube.triangles);
    std::vector<Vector3> hits;
    EXPECT_TRUE(CommonUtility::IsPointInsideConvexMesh(mesh, {0.1f, 0.1f, 0.1f}));
    // The y value 0.7 lies above the top face at 0.5, so both mesh forms must reject the point.
    EXPECT_FALSE(CommonUtility::IsPointInsideConvexMesh(mesh, {0.1f, 0.7f, 0.1f}));
    EXPECT_TRUE(CommonUtility::IsPointInsideMesh(mesh, {0.1f, 0.1f, 0.1f}, 3.0f, hits));
    EXPECT_FALSE(CommonUtility::IsPointInsideMesh(mesh, {0.1f, 0.7f, 0.1f}, 3.0f, hits));
}

TEST(CommonUtilityMeshes, FlatMeshContainmentReadsTrianglesReversed) {
    // Only x and y count; z = 3 is ignored. In the order 0, 1, 2 the corners run clockwise, the
    // reverse of what the plain triangle check accepts, so indices cannot be shared between the
    // two without turning them round.
    const std::vector<Vector3> vertices = {{0, 0, 3}, {0, 1, 3}, {1, 0, 3}};
    EXPECT_TRUE(CommonUtility::IsPointInsideMesh2D(vertices, {0, 1, 2}, {0.2f, 0.2f}));
    EXPECT_FALSE(CommonUtility::IsPointInsideMesh2D(vertices, {0, 1, 2}, {0.8f, 0.8f}));
    // The same triangle wound the other way contains nothing.
    EXPECT_FALSE(CommonUtility::IsPointInsideMesh2D(vertices, {2, 1, 0}, {0.2f, 0.2f}));
    EXPECT_FALSE(CommonUtility::IsPointInsideMesh2D(vertices, {}, {0.2f, 0.2f}));
    // An index past the vertices is no triangle rather than a crash.
    EXPECT_FALSE(CommonUtility::IsPointInsideMesh2D(vertices, {0, 1, 7}, {0.2f, 0.2f}));
}

TEST(CommonUtilityMeshes, LineTriangleIntersection) {
    Vector3 r;
    ASSERT_TRUE(CommonUtility::IntersectLineTriangle({0.25f, 0.25f, -1}, {0.25f, 0.25f, 1}, {0, 0, 0},
                                                     {1, 0, 0}, {0, 1, 0}, r));
    // The result holds the position along the line and then the weights of the second and third
    // corners. The line runs from z = -1 to 1 and meets z = 0 halfway, hence 0.5, at x = y = 0.25.
    ExpectNear(Vector3(0.5f, 0.25f, 0.25f), r);
    // The whole line counts: the triangle lies behind the start.
    ASSERT_TRUE(CommonUtility::IntersectLineTriangle({0.25f, 0.25f, 1}, {0.25f, 0.25f, 2}, {0, 0, 0},
                                                     {1, 0, 0}, {0, 1, 0}, r));
    // Going from z = 1 to 2, the plane z = 0 lies one full length behind the start, so the
    // position is -1. A caller that wants just the segment has to check for 0 to 1 itself.
    EXPECT_NEAR(r.x, -1.0f, 1e-6f);
    // The weights would be 0.8 and 0.8, and their sum of 1.6 exceeds 1, so the point is outside
    // the triangle.
    EXPECT_FALSE(CommonUtility::IntersectLineTriangle({0.8f, 0.8f, -1}, {0.8f, 0.8f, 1}, {0, 0, 0}, {1, 0, 0},
                                                      {0, 1, 0}, r));
    // Parallel to the triangle's plane.
    EXPECT_FALSE(
        CommonUtility::IntersectLineTriangle({0, 0, 1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, r));
}

// --- Ballistics -------------------------------------------------------------------------

// Height of the throw where it passes above the target, against the target's height.
float HeightAtTarget(const Vector3& fire, const Vector3& target, const Vector3& velocity, float gravity) {
    // Gravity acts on y alone, so the time to reach the target is horizontal distance over
    // horizontal speed. The throw must therefore have some horizontal speed, and gravity is passed
    // as a positive number.
    const float horizontalSpeed = glm::length(Vector2(velocity.x, velocity.z));
    const float t = glm::length(Vector2(target.x - fire.x, target.z - fire.z)) / horizontalSpeed;
    return fire.y + velocity.y * t - 0.5f * gravity * t * t;
}

TEST(CommonUtilityBallistics, LaunchVelocityReachesTheTarget) {
    struct Case {
        Vector3 fire, target;
        float angle;
    };
    // In the first row the target is level and 10 away at 45 degrees, so the squared speed is 9.81
    // * 10 and each part of the velocity is about 7. The flight lasts about 1.43 s, when the rise
    // of 10 and the fall of 10 cancel.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 45.0f},
        {{1, 2, 3}, {-4, 0, 8}, 30.0f},
        {{0, 0, 0}, {3, 1, 4}, 60.0f},
        {{0, 5, 0}, {0, 0, 6}, 0.0f},  // a flat throw downwards
    };
    const float gravity = 9.81f;
    for (const Case& c : cases) {
        Vector3 v;
        ASSERT_TRUE(CommonUtility::TryCalculateParabolaFromAngle(c.fire, c.target, c.angle, gravity, v));
        EXPECT_NEAR(HeightAtTarget(c.fire, c.target, v, gravity), c.target.y, 1e-3f);
        // Tilted upward by the launch angle, towards the target.
        const float elevation = std::atan2(v.y, glm::length(Vector2(v.x, v.z))) * 57.29578f;
        EXPECT_NEAR(elevation, c.angle, 1e-3f);
        EXPECT_GT(glm::dot(Vector2(v.x, v.z), Vector2(c.target.x - c.fire.x, c.target.z - c.fire.z)), 0.0f);

        // The flight time at that speed and angle agrees with the horizontal flight.
        const float speed = glm::length(v);
        // Horizontal speed does not change in flight, so this gives the time independently of the
        // formula under test.
        const float expected = glm::length(Vector2(c.target.x - c.fire.x, c.target.z - c.fire.z)) /
                               glm::length(Vector2(v.x, v.z));
        EXPECT_NEAR(CommonUtility::CalculateParabolaFlightTime(c.fire, c.target, speed, c.angle, gravity),
                    expected, 1e-3f);
    }
}

TEST(CommonUtilityBallistics, UnreachableTargetsAnswerFalseWithZeroVelocity) {
    struct Case {
        const char* what;
        Vector3 fire, target;
        float angle;
    };
    // The flat throw can never rise to a target 3 higher. The next three rows have no horizontal
    // distance, and the last has no horizontal speed, so no launch speed solves them.
    const Case cases[] = {
        {"too high for a flat throw", {0, 0, 0}, {5, 3, 0}, 0.0f},
        {"straight above", {1, 0, 1}, {1, 4, 1}, 45.0f},
        {"straight below", {1, 4, 1}, {1, 0, 1}, 45.0f},
        {"at the fire position", {1, 4, 1}, {1, 4, 1}, 45.0f},
        {"vertical throw", {0, 0, 0}, {5, 0, 0}, 90.0f},
    };
    for (const Case& c : cases) {
        // The vector starts non-zero, so the check below proves that a failed call overwrites it
        // and leaves no old velocity behind.
        Vector3 v(7.0f);
        EXPECT_FALSE(CommonUtility::TryCalculateParabolaFromAngle(c.fire, c.target, c.angle, 9.81f, v))
            << c.what;
        EXPECT_EQ(v, Vector3(0.0f)) << c.what;
    }
}

TEST(CommonUtilityBallistics, FlightTimeUnderAcceleration) {
    // Constant speed: distance over speed.
    EXPECT_FLOAT_EQ(CommonUtility::CalculateParabolaFlightTime({0, 0, 0}, {3, 4, 0}, 5.0f, 0.0f), 1.0f);
    // d = v t + a t^2 / 2 with v 2, a 4, t 1: d 4.
    EXPECT_FLOAT_EQ(CommonUtility::CalculateParabolaFlightTime({0, 0, 0}, {0, 0, 4}, 2.0f, 4.0f), 1.0f);
}

TEST(CommonUtilityBallistics, LeadingTargetPoint) {
    const Vector3 fire(0, 0, 0), target(10, 0, 0), velocity(0, 0, 1);
    // The last argument is the number of refinement passes; zero passes return the target's
    // present position.
    EXPECT_EQ(CommonUtility::CalculateLinearLeadingTargetPoint(fire, target, velocity, 10.0f, 0.0f, 0),
              target);
    const Vector3 once =
        CommonUtility::CalculateLinearLeadingTargetPoint(fire, target, velocity, 10.0f, 0.0f, 1);
    // One pass uses the time to the present position, 10 / 10 = 1 s, in which the target moves 1
    // along z.
    ExpectNear(Vector3(10, 0, 1), once);
    // Refined: the target moves for as long as the shot flies to where it will be.
    const Vector3 p =
        CommonUtility::CalculateLinearLeadingTargetPoint(fire, target, velocity, 10.0f, 0.0f, 20);
    // The target moves at 1 along z, so p.z equals the time it has been moving. The flight time is
    // the length of p over the speed of 10, and after enough passes the two agree at about 1.005
    // s.
    EXPECT_NEAR(glm::length(p) / 10.0f, p.z, 1e-4f);
}

TEST(CommonUtilityBallistics, QuadraticSolutions) {
    const auto two = CommonUtility::GetSolutions(1, -3, 2);
    ASSERT_TRUE(two.has_value());
    // The larger root comes first here: x^2 - 3x + 2 gives 2 and then 1. A negative discriminant
    // gives no value, and a zero one gives the same root twice.
    EXPECT_FLOAT_EQ((*two)[0], 2.0f);
    EXPECT_FLOAT_EQ((*two)[1], 1.0f);
    EXPECT_FALSE(CommonUtility::GetSolutions(1, 0, 1).has_value());
    const auto one = CommonUtility::GetSolutions(1, 2, 1);
    ASSERT_TRUE(one.has_value());
    EXPECT_FLOAT_EQ((*one)[0], -1.0f);
    EXPECT_FLOAT_EQ((*one)[1], -1.0f);
}

// --- Random sector draws -------------------------------------------------------------------

TEST(SectorRandom, DrawsStayInTheSectorAndRepeatUnderASeed) {
    const Sector sector{60.0f, 3.0f, 1.0f};
    // The direction has length 2 on purpose: the distances must still stay between 1 and 3, so its
    // length must not scale them.
    const Vector3 position(1, 2, 3), direction(0, 0, 2);
    engine::Random::InitState(11);
    std::vector<Vector3> first;
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = sector.GetRandomPoint3D(position, direction);
        first.push_back(p);
        const Vector3 offset = p - position;
        EXPECT_GE(glm::length(offset), 1.0f - 1e-4f);
        EXPECT_LE(glm::length(offset), 3.0f + 1e-4f);
        // The opening of 60 degrees is split evenly, so no draw may stray more than 30 degrees
        // from the direction.
        EXPECT_LE(engine::math::Angle(offset, direction), 30.0f + 1e-3f);
        const Vector3 d = sector.GetRandomDirection3D(position, direction);
        EXPECT_NEAR(glm::length(d), 1.0f, 1e-5f);
        EXPECT_LE(engine::math::Angle(d, direction), 30.0f + 1e-3f);
    }
    engine::Random::InitState(11);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(sector.GetRandomPoint3D(position, direction), first[i]);
        // The result is dropped, but the call has to stay: it uses up the same random numbers as
        // in the first loop. Without it the next point would start from another place in the
        // sequence and no longer match.
        sector.GetRandomDirection3D(position, direction);
    }
}

TEST(SectorRandom, FlatDrawsTurnAboutUp) {
    // Equal radii leave a single possible distance, so each point must lie exactly 2 from the
    // position and only the angle varies.
    const Sector sector{90.0f, 2.0f, 2.0f};
    engine::Random::InitState(3);
    for (int i = 0; i < 100; ++i) {
        // Turning happens about the given up axis, here y, so a direction that starts along x
        // stays in the xz plane.
        const Vector3 d = sector.GetRandomDirection2D({}, {1, 0, 0}, {0, 1, 0});
        EXPECT_NEAR(d.y, 0.0f, 1e-5f);
        EXPECT_LE(engine::math::Angle(d, Vector3(1, 0, 0)), 45.0f + 1e-3f);
        const Vector3 p = sector.GetRandomPoint2D({0, 1, 0}, {1, 0, 0}, {0, 1, 0});
        EXPECT_NEAR(glm::length(p - Vector3(0, 1, 0)), 2.0f, 1e-5f);
    }
    // A zero opening always points straight along the direction.
    const Sector narrow{0.0f, 1.0f, 1.0f};
    // The direction of length 5 comes back as a unit vector.
    ExpectNear(Vector3(0, 0, 1), narrow.GetRandomDirection3D({}, {0, 0, 5}));
}

}  // namespace
}  // namespace kitchen
