/*
 * Pins down the conventions of the math library with small cases worked out by hand: scalars
 * first, then vectors, rotations, shapes and colors. Angles are in degrees, axes are left-handed,
 * and many checks cover degenerate input such as zero vectors, empty ranges and parallel lines,
 * which must give a defined result. Vector results go through Near, which allows for rounding,
 * while EXPECT_EQ marks results expected to be exact. Where several angle triples or quaternions
 * describe the same rotation, the tests compare the rotation itself.
 */
#include "engine/util/math.h"

#include <cfloat>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/random.h"

namespace engine {
namespace {

using namespace engine::math;

// The rotation tests are written in these axes. The identity has its 1 first, so the quaternion
// constructor takes w before x, y and z.
const Vector3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
const Quaternion kIdentity{1, 0, 0, 0};

// Vector comparison with a tolerance suited to a few float rotations.
::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    // Measures the length of the difference, not each component. A NaN makes the comparison false
    // and so counts as a failure; the message then shows both vectors.
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

// Near zero the allowed gap is absolute: 8 epsilon passes, 9 does not. For large values it grows
// with them: around a million a gap of 0.9 passes and 2 does not.
TEST(MathScalarTest, ApproximatelyUsesRelativeAndAbsoluteTolerance) {
    struct Case {
        float a, b;
        bool expected;
    };
    const std::vector<Case> cases{
        {1.0f, 1.0f + FLT_EPSILON, true},    {0.0f, 8 * FLT_EPSILON, true},
        {0.0f, 9 * FLT_EPSILON, false},      {1e6f, 1e6f + 0.9f, true},
        {1e6f, 1e6f + 2.0f, false},          {-3.0f, 3.0f, false},
        {0.1f + 0.2f, 0.3f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_TRUE(Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.0000001f)));
    // One component out of tolerance is enough to make the vectors differ.
    EXPECT_FALSE(Approximately(Vector3(1, 2, 3), Vector3(1, 2.01f, 3)));
}

TEST(MathScalarTest, InterpolationAndWrapping) {
    // Lerp holds t within 0 to 1, so 1.5 gives the end value 4. The unclamped form goes on to 2 +
    // 2 * 1.5 = 5.
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // A range of no length gives 0 instead of dividing by zero.
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(SmoothStep(10.0f, 20.0f, 0.5f), 15.0f);
    // The curve is 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_EQ(SmoothStep(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(MoveTowards(1.0f, 5.0f, 1.5f), 2.5f);
    // A step longer than the distance left stops at the target.
    EXPECT_EQ(MoveTowards(1.0f, 5.0f, 10.0f), 5.0f);
    EXPECT_EQ(MoveTowards(5.0f, 1.0f, 1.0f), 4.0f);
    // Zero counts as positive; the result is not 0.
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.5f), -1.0f);
    EXPECT_EQ(Clamp(7, 0, 5), 5);
    EXPECT_EQ(Clamp01(-2.0f), 0.0f);

    struct Case {
        float t, length, repeat, pingPong;
    };
    // With length 2, Repeat starts over at 0 while PingPong runs back: 2.5 gives 0.5 and 1.5.
    // Negative t wraps upward, so Repeat turns -0.5 into 1.5. A length of zero or less gives 0
    // from both.
    const std::vector<Case> cases{
        {0.5f, 2.0f, 0.5f, 0.5f}, {2.5f, 2.0f, 0.5f, 1.5f}, {-0.5f, 2.0f, 1.5f, 0.5f},
        {5.0f, 2.0f, 1.0f, 1.0f}, {3.0f, 0.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Repeat(c.t, c.length), c.repeat) << c.t << " " << c.length;
        EXPECT_FLOAT_EQ(PingPong(c.t, c.length), c.pingPong) << c.t << " " << c.length;
    }
}

TEST(MathScalarTest, AnglesTakeTheShortWayRound) {
    // The plain difference is 340, which is the same turn as -20. Exactly half a turn stays +180.
    EXPECT_FLOAT_EQ(DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(0.0f, 180.0f), 180.0f);
    // The result is not wrapped back into 0 to 360: 350 plus half of the 20-degree turn is 360,
    // not 0. In the next line t is clamped to 1, and the short way from 10 goes down to -10.
    EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);
}

TEST(MathVectorTest, NormalizeGivesZeroBelowTheThreshold) {
    struct Case {
        float length;
        bool zero;
    };
    // The lengths close in on the cutoff from both sides: 1.1e-5 is still normalized, 9e-6 already
    // gives zero. Very short vectors therefore come back as zero, not as a unit vector, and
    // callers must allow for that.
    for (Case c : {Case{2e-5f, false}, Case{1.1e-5f, false}, Case{9e-6f, true}, Case{0.0f, true}}) {
        Vector3 v = Normalize(Vector3(0, c.length, 0));
        EXPECT_TRUE(Near(v, c.zero ? Vector3(0.0f) : kY)) << c.length;
        Vector2 w = Normalize(Vector2(c.length, 0));
        EXPECT_EQ(w.x, c.zero ? 0.0f : 1.0f) << c.length;
    }
    EXPECT_TRUE(Near(Normalize(Vector3(3, 0, 4)), Vector3(0.6f, 0, 0.8f)));
}

TEST(MathVectorTest, ProjectionsAndMagnitudes) {
    // The length of the axis does not matter: the dot product 8 over the squared length 4 gives 2
    // times (0, 2, 0). A zero axis gives a zero vector.
    EXPECT_TRUE(Near(Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0)));
    EXPECT_TRUE(Near(Project(Vector3(3, 4, 5), Vector3(0.0f)), Vector3(0.0f)));
    EXPECT_TRUE(Near(ProjectOnPlane(Vector3(3, 4, 5), kY), Vector3(3, 0, 5)));
    EXPECT_TRUE(Near(Reflect(Vector3(1, -1, 0), kY), Vector3(1, 1, 0)));
    // Shortens vectors over the limit and leaves shorter ones as they are; it does not stretch
    // them.
    EXPECT_TRUE(Near(ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2)));
    EXPECT_TRUE(Near(ClampMagnitude(Vector3(0, 1, 0), 2.0f), kY));
    EXPECT_TRUE(Near(Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12)));
    EXPECT_TRUE(Near(MoveTowards(Vector3(0.0f), Vector3(0, 0, 10), 3.0f), Vector3(0, 0, 3)));
    EXPECT_TRUE(Near(MoveTowards(Vector3(0.0f), Vector3(0, 0, 1), 3.0f), kZ));
    EXPECT_FLOAT_EQ(Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
    EXPECT_FLOAT_EQ(SqrMagnitude(Vector3(1, 2, 2)), 9.0f);
    EXPECT_FLOAT_EQ(Magnitude(Vector2(3, 4)), 5.0f);
    // Left-handed: x cross y is z, as the numbers say.
    EXPECT_TRUE(Near(Cross(kX, kY), kZ));
}

TEST(MathVectorTest, AnglesBetweenVectors) {
    EXPECT_FLOAT_EQ(Angle(kX, kY), 90.0f);
    EXPECT_FLOAT_EQ(Angle(kX, -kX), 180.0f);
    EXPECT_FLOAT_EQ(Angle(kX, Vector3(2, 0, 0)), 0.0f);
    // A zero vector has no direction, and the angle is defined as 0.
    EXPECT_EQ(Angle(Vector3(0.0f), kY), 0.0f);
    // Turning +z onto +x about +y is the positive direction, as for Euler.
    EXPECT_FLOAT_EQ(SignedAngle(kZ, kX, kY), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(kX, kZ, kY), -90.0f);
}

// With 90 about all three axes, x goes to y by the z turn, to z by the x turn and back to x by the
// y turn. Another order would send it elsewhere.
TEST(MathRotationTest, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 degrees, input, expected;
    };
    const std::vector<Case> cases{
        {{0, 90, 0}, kZ, kX},
        {{90, 0, 0}, kZ, -kY},
        {{0, 0, 90}, kX, kY},
        {{0, 90, 0}, kX, -kZ},
        {{90, 0, 0}, kY, kZ},
        // All three: this pins the order z, x, y.
        {{90, 90, 90}, kX, kX},
        {{90, 90, 90}, kY, kZ},
        {{90, 90, 90}, kZ, -kY},
        {{90, 90, 0}, kX, -kZ},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Rotate(Euler(c.degrees), c.input), c.expected))
            << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z;
    }
    EXPECT_TRUE(Near(Forward(Euler(0, 90, 0)), kX));
    EXPECT_TRUE(Near(Up(Euler(90, 0, 0)), kZ));
    EXPECT_TRUE(Near(Right(Euler(0, 0, 90)), kY));
    // The axis need not have unit length, and the zero axis in the last check gives the identity.
    EXPECT_TRUE(Near(Rotate(AngleAxis(90, Vector3(0, 5, 0)), kZ), kX));
    EXPECT_EQ(AngleAxis(45, Vector3(0.0f)), kIdentity);
}

TEST(MathRotationTest, EulerAnglesInvertsEuler) {
    // Each x here stays within 90 degrees of level. Past that, another triple describes the same
    // rotation and comes back instead, so a row with x at 120 would fail here; the next test
    // covers such input.
    const std::vector<Vector3> cases{
        {0, 0, 0},     {10, 20, 30},   {350, 45, 180}, {80, 300, 5},     {300, 10, 359.5f},
        {45, 0, 270},  {0, 180, 0},    {0, 0, 180},    {89, 120, 30},    {271, 200, 100},
        {30, 359, 1},  {0.5f, 0.5f, 0},
    };
    for (const auto& e : cases) {
        Vector3 back = EulerAngles(Euler(e));
        for (int i = 0; i < 3; ++i) {
            // Compares around the circle, so 359.999 counts as close to 0. The two checks after it
            // still hold each angle to 0 up to, but not including, 360.
            EXPECT_NEAR(DeltaAngle(back[i], e[i]), 0.0f, 2e-3f) << e.x << ", " << e.y << ", " << e.z;
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    EXPECT_TRUE(Near(EulerAngles(Euler(-10, -20, -30)), Vector3(350, 340, 330), 2e-3f));
}

// Checks that the angles rebuild the same rotation, not that they equal the input. That is the
// fair test at x of 90 and 270, and for 120, where the triple itself changes.
TEST(MathRotationTest, EulerAnglesGivesTheSameRotationEverywhere) {
    std::vector<Quaternion> cases{Euler(90, 30, 40), Euler(270, 30, 40), Euler(90, 0, 0), Euler(-90, 10, 0),
                                  Euler(180, 0, 0), Euler(120, 50, 60)};
    // A fixed seed, so a failing random case comes up again on the next run.
    Random::InitState(4);
    for (int i = 0; i < 200; ++i) {
        cases.push_back(Euler(Random::Range(-720.0f, 720.0f), Random::Range(-720.0f, 720.0f),
                              Random::Range(-720.0f, 720.0f)));
    }
    for (const auto& q : cases) {
        Vector3 e = EulerAngles(q);
        EXPECT_LT(Angle(Euler(e), q), 1e-3f) << e.x << ", " << e.y << ", " << e.z;
        // The x angle stays in the front half of the circle, which gives one preferred triple out
        // of the two that fit.
        EXPECT_TRUE(e.x <= 90.0f || e.x >= 270.0f) << e.x;
    }
    // At gimbal lock z is folded into y.
    EXPECT_EQ(EulerAngles(Euler(90, 30, 40)).z, 0.0f);
}

TEST(MathRotationTest, LookRotation) {
    // Right is up cross forward, so looking along +x with y up puts right at -z.
    Quaternion right = LookRotation(kX);
    EXPECT_TRUE(Near(Forward(right), kX));
    EXPECT_TRUE(Near(Up(right), kY));
    EXPECT_TRUE(Near(Right(right), -kZ));
    EXPECT_LT(Angle(LookRotation(kZ), kIdentity), 0.01f);
    // No direction to look in gives the identity.
    EXPECT_EQ(LookRotation(Vector3(0.0f)), kIdentity);

    // A tilted up is only followed as far as forward allows.
    Vector3 forward(1, 0, 1);
    Quaternion q = LookRotation(forward, Vector3(0, 1, 1));
    EXPECT_TRUE(Near(Forward(q), Normalize(forward)));
    EXPECT_NEAR(Dot(Up(q), Normalize(forward)), 0.0f, 1e-5f);
    EXPECT_GT(Dot(Up(q), Vector3(0, 1, 1)), 0.0f);
    // Right must lie along up cross forward, here (1, 1, -1). The dot product with a unit vector
    // reaches the full length, the root of 3, just when both point the same way, so this also
    // catches a flipped sign.
    EXPECT_NEAR(Dot(Cross(Vector3(0, 1, 1), forward), Right(q)), Magnitude(Cross(Vector3(0, 1, 1), forward)),
                1e-5f);

    // Up along forward: still points forward where asked.
    EXPECT_TRUE(Near(Forward(LookRotation(kY)), kY));
    EXPECT_TRUE(Near(Forward(LookRotation(-kZ)), -kZ));
}

TEST(MathRotationTest, FromToAndBetweenRotations) {
    struct Case {
        Vector3 from, to;
    };
    // For opposite vectors the cross product is zero and many axes would do, so the test checks
    // where the vector ends up and not which quaternion was chosen. The last pair is almost
    // opposite, where the cross product is tiny and rounding weighs most.
    for (Case c : {Case{kZ, kX}, Case{kX, Vector3(1, 1, 0)}, Case{kY, -kY}, Case{Vector3(1, 2, 3), -Vector3(1, 2, 3)},
                   Case{kZ, Vector3(1e-4f, 0, -1)}}) {
        EXPECT_TRUE(Near(Rotate(FromToRotation(c.from, c.to), Normalize(c.from)), Normalize(c.to)));
    }
    EXPECT_EQ(FromToRotation(Vector3(0.0f), kX), kIdentity);

    Quaternion quarter = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(kIdentity, quarter), 90.0f, 1e-3f);
    // A quaternion and its negative are the same rotation, so the angle between them is 0.
    EXPECT_NEAR(Angle(quarter, -quarter), 0.0f, 1e-2f);
    EXPECT_TRUE(Near(Rotate(Inverse(quarter), kX), kZ));
    EXPECT_NEAR(Angle(Slerp(kIdentity, quarter, 0.5f), Euler(0, 45, 0)), 0.0f, 0.02f);
    EXPECT_NEAR(Angle(Slerp(kIdentity, quarter, 3.0f), quarter), 0.0f, 0.02f);
    // The target has its sign flipped and must still be blended the short way. Mixing the raw
    // components would not end up at 45 degrees.
    EXPECT_NEAR(Angle(Lerp(kIdentity, -quarter, 0.5f), Euler(0, 45, 0)), 0.0f, 0.02f);
    EXPECT_NEAR(Angle(RotateTowards(kIdentity, quarter, 30.0f), Euler(0, 30, 0)), 0.0f, 0.02f);
    // A step past the target returns the target itself, hence the exact comparison.
    EXPECT_EQ(RotateTowards(kIdentity, quarter, 200.0f), quarter);
}

TEST(MathShapeTest, PlaneAndRay) {
    // Built from a normal and a point on the plane; the normal is brought to unit length. The
    // distance is minus the dot product of normal and point, so a floor at height 1 has -1, and a
    // point at height 4 is 4 - 1 = 3 above it.
    Plane floor(Vector3(0, 2, 0), Vector3(5, 1, 5));
    EXPECT_TRUE(Near(floor.normal, kY));
    EXPECT_FLOAT_EQ(floor.distance, -1.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(0, 4, 0)), 3.0f);
    EXPECT_TRUE(floor.GetSide(Vector3(0, 1.5f, 0)));
    EXPECT_FALSE(floor.GetSide(Vector3(0, 0.5f, 0)));
    EXPECT_TRUE(Near(floor.ClosestPointOnPlane(Vector3(3, 7, -2)), Vector3(3, 1, -2)));

    Ray down(Vector3(0, 5, 0), Vector3(0, -3, 0));
    // The direction is normalized, so GetPoint counts in units of length: 2 along the ray from
    // height 5 is height 3.
    EXPECT_TRUE(Near(down.direction, -kY));
    EXPECT_TRUE(Near(down.GetPoint(2.0f), Vector3(0, 3, 0)));
    float enter = -1.0f;
    EXPECT_TRUE(floor.Raycast(down, enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), kY), enter));
    // The out value is written on a miss too: -4 says the plane lies 4 behind the origin. A
    // parallel ray sets it to 0, so the return value has to be checked first.
    EXPECT_FLOAT_EQ(enter, -4.0f);
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), kX), enter));
    EXPECT_EQ(enter, 0.0f);

    // The order of the points sets the side: the normal is (second - first) cross (third - first),
    // here z cross x, which is y. Swapping the last two would turn it over.
    Plane fromPoints(Vector3(0, 1, 0), Vector3(0, 1, 1), Vector3(1, 1, 0));
    EXPECT_TRUE(Near(fromPoints.normal, kY));
    EXPECT_FLOAT_EQ(fromPoints.distance, -1.0f);
    // Negates both normal and distance, so the plane stays where it is and its sides change
    // places. The origin, at -1 before, is now at 1.
    fromPoints.Flip();
    EXPECT_TRUE(Near(fromPoints.normal, -kY));
    EXPECT_FLOAT_EQ(fromPoints.distance, 1.0f);
    EXPECT_FLOAT_EQ(fromPoints.GetDistanceToPoint(Vector3(0, 0, 0)), 1.0f);
}

TEST(MathShapeTest, PlaneMeetsLine) {
    Plane floor(kY, Vector3(0, 1, 0));
    Vector3 point(0.0f);
    // Ahead of the first point, and behind it: the whole line counts.
    EXPECT_TRUE(floor.IntersectLine(Vector3(0, 5, 0), Vector3(2, 3, 0), point));
    // The line drops 2 for every 2 in x, so falling 4 to height 1 takes it to x = 4, beyond the
    // second point.
    EXPECT_TRUE(Near(point, Vector3(4, 1, 0)));
    EXPECT_TRUE(floor.IntersectLine(Vector3(0, 5, 0), Vector3(1, 7, 0), point));
    EXPECT_TRUE(Near(point, Vector3(-2, 1, 0)));
    // Parallel, or no line at all: the first point comes back.
    EXPECT_FALSE(floor.IntersectLine(Vector3(0, 5, 0), Vector3(3, 5, 1), point));
    EXPECT_TRUE(Near(point, Vector3(0, 5, 0)));
    EXPECT_FALSE(floor.IntersectLine(Vector3(1, 2, 3), Vector3(1, 2, 3), point));
    EXPECT_TRUE(Near(point, Vector3(1, 2, 3)));
}

TEST(MathShapeTest, Bounds) {
    // The second vector is the half size, so the box reaches that far on each side of the center
    // and size() is twice it.
    Bounds box{Vector3(1, 1, 1), Vector3(1, 2, 3)};
    EXPECT_TRUE(Near(box.size(), Vector3(2, 4, 6)));
    EXPECT_TRUE(Near(box.min(), Vector3(0, -1, -2)));
    EXPECT_TRUE(Near(box.max(), Vector3(2, 3, 4)));
    // The corner itself counts as inside.
    EXPECT_TRUE(box.Contains(Vector3(2, 3, 4)));
    EXPECT_FALSE(box.Contains(Vector3(2.01f, 0, 0)));
    EXPECT_TRUE(Near(box.ClosestPoint(Vector3(5, 0, 0)), Vector3(2, 0, 0)));
    EXPECT_TRUE(Near(box.ClosestPoint(Vector3(1, 0, 0)), Vector3(1, 0, 0)));
    // The nearest point is the corner (2, 3, 4), leaving 3, 4 and 0: 9 + 16 = 25. From inside, the
    // distance is 0.
    EXPECT_FLOAT_EQ(box.SqrDistance(Vector3(5, 7, 4)), 25.0f);
    EXPECT_EQ(box.SqrDistance(Vector3(1, 1, 1)), 0.0f);

    EXPECT_TRUE(box.Intersects(Bounds{Vector3(3, 1, 1), Vector3(1, 1, 1)}));  // touching faces
    EXPECT_FALSE(box.Intersects(Bounds{Vector3(3.5f, 1, 1), Vector3(1, 1, 1)}));

    // Starts as a single point at the origin, and that point stays part of the box. Anything grown
    // from this start therefore includes the origin.
    Bounds grown{Vector3(0.0f), Vector3(0.0f)};
    grown.Encapsulate(Vector3(2, -2, 1));
    EXPECT_TRUE(Near(grown.min(), Vector3(0, -2, 0)));
    EXPECT_TRUE(Near(grown.max(), Vector3(2, 0, 1)));
    grown.Encapsulate(box);
    EXPECT_TRUE(Near(grown.min(), Vector3(0, -2, -2)));
    EXPECT_TRUE(Near(grown.max(), Vector3(2, 3, 4)));
}

TEST(MathShapeTest, Rect) {
    // Given as x, y, width and height. The lower edges belong to the rectangle and the upper ones
    // do not, so (1, 2) is inside while (5, 3), on xMax, is outside; neighbors sharing an edge
    // never both claim a point.
    Rect r{1, 2, 4, 3};
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    EXPECT_EQ(r.center(), Vector2(3, 3.5f));
    EXPECT_TRUE(r.Contains(Vector2(1, 2)));
    EXPECT_FALSE(r.Contains(Vector2(5, 3)));
    EXPECT_TRUE(r.Overlaps(Rect{4, 4, 2, 2}));
    EXPECT_FALSE(r.Overlaps(Rect{5, 2, 1, 1}));  // only an edge in common
}

TEST(MathColorTest, OperatorsAndLerp) {
    // Arithmetic runs over all four channels and does not clamp, so two opaque colors add up to an
    // alpha of 2.
    EXPECT_EQ(Color::Red + Color::Green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::White - Color::Blue, Color(1, 1, 0, 0));
    EXPECT_EQ(Color::White * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(2.0f * Color::Gray, Color(1, 1, 1, 2));
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Here t is clamped, so 4 gives the end color exactly.
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 4.0f), Color::White);
    EXPECT_EQ(Color::Clear.a, 0.0f);
    // Alpha is 1 when it is left out.
    EXPECT_EQ(Color(0.2f, 0.3f, 0.4f).a, 1.0f);
}

}  // namespace
}  // namespace engine
