/*
 * Pins down the Bezier math at three levels: static formulas on loose points, curve and spline
 * components on game objects, and the point smoothing in Curver. The expected values are worked
 * out by hand from small control polygons, so a changed default point, handle length or clamp
 * shows up as a wrong number. Spline tests start from MakeSpline and then edit control points by
 * index. A spline of n curves has 3n + 1 control points, and indices 0, 3, 6 and so on are the
 * joints that carry a mode. Component results are in world space where a transform is set, while
 * GetControlPoint stays in local space.
 */
#include "foundation/curves/bezier.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/util/log.h"
#include "foundation/curves/bezier_curve.h"
#include "foundation/curves/bezier_spline.h"
#include "foundation/curves/curver.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {
namespace {

using engine::Vector3;
using Mode = BezierControlPointMode;

// Compares component by component, so one failure still reports the other two axes. The expected
// value comes first, as in the gtest macros.
void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(BezierTest, PointsAndDerivatives) {
    const Vector3 a(0, 0, 0), b(1, 2, 0), c(2, 0, 0), d(3, 2, 0);
    // The weights at t = 0.5 are 1/4, 1/2 and 1/4, so y = 0.5 * 2 = 1.
    ExpectNear(Vector3(1, 1, 0), Bezier::GetPoint(a, b, c, 0.5f));
    ExpectNear(c, Bezier::GetPoint(a, b, c, 3.0f));  // clamped
    ExpectNear(a, Bezier::GetPoint(a, b, c, -1.0f));
    ExpectNear(Vector3(2, 0, 0), Bezier::GetFirstDerivative(a, b, c, 0.5f));
    // The quadratic derivative is not clamped.
    ExpectNear(Vector3(2, -12, 0), Bezier::GetFirstDerivative(a, b, c, 2.0f));

    // The cubic weights at t = 0.5 are 1/8, 3/8, 3/8 and 1/8: x = (3 + 6 + 3) / 8 = 1.5 and y = (6
    // + 0 + 2) / 8 = 1.
    ExpectNear(Vector3(1.5f, 1, 0), Bezier::GetPoint(a, b, c, d, 0.5f));
    ExpectNear(d, Bezier::GetPoint(a, b, c, d, 7.0f));
    // At t = 0 only the first leg counts: 3 * (b - a) = (3, 6, 0).
    ExpectNear(Vector3(3, 6, 0), Bezier::GetFirstDerivative(a, b, c, d, 0.0f));
    // The last leg d - c equals b - a, so t = 1 gives the same vector as t = 0. Without the clamp,
    // t = 1.5 would give (3, 24, 0).
    ExpectNear(Vector3(3, 6, 0), Bezier::GetFirstDerivative(a, b, c, d, 1.5f));  // clamped to t = 1
}

TEST(BezierTest, LengthOfAStraightCubicIsItsChord) {
    const Vector3 a(0, 0, 0), b(1, 1, 1), c(2, 2, 2), d(3, 3, 3);
    const float chord = glm::length(d - a);
    // The type of the last argument picks the overload: a float is a precision, an int is a number
    // of steps. Dropping the f and the fraction would silently switch the meaning.
    EXPECT_NEAR(Bezier::GetBezierLength(a, b, c, d, 0.001f), chord, 1e-5f);
    EXPECT_NEAR(Bezier::GetBezierLength(a, b, c, d, 4), chord, 1e-5f);
}

TEST(BezierTest, LengthsOfACurvedCubicAgree) {
    // Close to a quarter circle of radius 1 (length about pi / 2).
    const Vector3 a(1, 0, 0), b(1, 0.5523f, 0), c(0.5523f, 1, 0), d(0, 1, 0);
    // The 2000-step sum serves as the reference for the precision overload below. Chords cut
    // inside the curve, so fewer of them give a smaller sum.
    const float fine = Bezier::GetBezierLength(a, b, c, d, 2000);
    EXPECT_NEAR(fine, 1.5708f, 1e-3f);
    EXPECT_NEAR(Bezier::GetBezierLength(a, b, c, d, 0.0001f), fine, 1e-3f);
    // A coarse precision stops early, below the true length.
    EXPECT_LT(Bezier::GetBezierLength(a, b, c, d, 0.5f), fine);
    // Step counts below one still end, as a single chord.
    EXPECT_NEAR(Bezier::GetBezierLength(a, b, c, d, 0), glm::length(d - a), 1e-5f);
    // The single chord from (1, 0, 0) to (0, 1, 0) is about 1.414 long, clearly apart from the
    // 1.5708 of the arc.
    EXPECT_NEAR(Bezier::GetBezierLength(a, b, c, d, -3), glm::length(d - a), 1e-5f);
}

TEST(BezierTest, ApproximatedLength) {
    EXPECT_EQ(Bezier::GetApproximatedLength({}), 0.0f);
    EXPECT_EQ(Bezier::GetApproximatedLength({Vector3(1, 2, 3)}), 0.0f);
    // Sums the straight legs between neighbours: 5 for the 3-4-5 leg plus 2 along z. Fewer than
    // two points have no leg, hence the zeros above.
    EXPECT_FLOAT_EQ(Bezier::GetApproximatedLength({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7.0f);
}

// These tests need the engine fixture because the components live on game objects. The static math
// above runs without it.
class BezierComponentsTest : public testing::EngineTest {
protected:
    BezierSpline* MakeSpline(int curves) {
        engine::GameObject* go = engine::GameObject::Create("Spline");
        auto* spline = go->AddComponent<BezierSpline>();
        // Starts at 1 because a new spline already holds one curve, from x = 0 to x = 4. Each
        // added curve runs 3 units along +x, so two curves end at x = 7.
        for (int i = 1; i < curves; ++i) spline->AddCurve(3.0f, Vector3(1, 0, 0), i);
        return spline;
    }
};

TEST_F(BezierComponentsTest, CurveInWorldSpace) {
    engine::GameObject* go = engine::GameObject::Create("Curve");
    go->GetTransform()->SetPosition({0, 0, 10});
    go->GetTransform()->SetLocalScale(Vector3(2.0f));
    auto* curve = go->AddComponent<BezierCurve>();
    // The default points lie at x = 1, 2, 3 and 4. Scale 2 and the offset of 10 along z turn the
    // first into (2, 0, 10) and the last into (8, 0, 10).
    ExpectNear(Vector3(2, 0, 10), curve->GetPoint(0.0f));
    ExpectNear(Vector3(8, 0, 10), curve->GetPoint(1.0f));
    // Velocity takes the scale but not the position: 3 * 1 * 2 = 6 along x, with no 10 in z.
    ExpectNear(Vector3(6, 0, 0), curve->GetVelocity(0.5f));
    ExpectNear(Vector3(1, 0, 0), curve->GetDirection(0.5f));
    curve->points = {Vector3(0), Vector3(0), Vector3(0), Vector3(0)};
    // With all points equal the velocity is zero, and normalizing it would give NaN. The result
    // has to be a plain zero vector instead.
    EXPECT_EQ(curve->GetDirection(0.5f), Vector3(0.0f));
    curve->Reset();
    EXPECT_EQ(curve->points[3], Vector3(4, 0, 0));
}

TEST_F(BezierComponentsTest, MirroredJointKeepsItsHandlesSymmetric) {
    BezierSpline* spline = MakeSpline(2);
    ASSERT_EQ(spline->ControlPointCount(), 7);
    spline->SetControlPointMode(3, Mode::Mirrored);
    spline->SetControlPoint(2, Vector3(3, 1, 0));
    // The joint at (4, 0, 0) is the midpoint of its handles, so handle 2 at (3, 1, 0) puts handle
    // 4 at (5, -1, 0).
    ExpectNear(spline->GetControlPoint(3) * 2.0f - spline->GetControlPoint(2), spline->GetControlPoint(4));
    spline->SetControlPoint(4, Vector3(5, -2, 1));
    // Mirroring works from whichever handle was edited last: (8, 0, 0) - (5, -2, 1) = (3, 2, -1).
    ExpectNear(spline->GetControlPoint(3) * 2.0f - spline->GetControlPoint(4), spline->GetControlPoint(2));
    // Moving the joint carries both handles.
    const Vector3 before2 = spline->GetControlPoint(2), before4 = spline->GetControlPoint(4);
    spline->SetControlPoint(3, spline->GetControlPoint(3) + Vector3(0, 0, 5));
    ExpectNear(before2 + Vector3(0, 0, 5), spline->GetControlPoint(2));
    ExpectNear(before4 + Vector3(0, 0, 5), spline->GetControlPoint(4));
}

TEST_F(BezierComponentsTest, AlignedJointKeepsTheOtherHandleLength) {
    BezierSpline* spline = MakeSpline(2);
    spline->SetControlPointMode(3, Mode::Aligned);
    // Read before the edit, since the aligned mode has to preserve this length while turning the
    // handle.
    const float length4 = glm::distance(spline->GetControlPoint(3), spline->GetControlPoint(4));
    // Handle 2 goes straight down from the joint, so handle 4 must point straight up.
    spline->SetControlPoint(2, spline->GetControlPoint(3) + Vector3(0, -3, 0));
    EXPECT_NEAR(glm::distance(spline->GetControlPoint(3), spline->GetControlPoint(4)), length4, 1e-5f);
    ExpectNear(Vector3(0, 1, 0), glm::normalize(spline->GetControlPoint(4) - spline->GetControlPoint(3)));
}

TEST_F(BezierComponentsTest, EndJointsAreFreeUnlessLooping) {
    BezierSpline* spline = MakeSpline(2);
    spline->SetControlPointMode(0, Mode::Mirrored);
    const Vector3 p1 = spline->GetControlPoint(1);
    // Point 0 already lies at the origin, so this write carries no offset to point 1. Any movement
    // there would come from the mirrored mode being applied at an open end.
    spline->SetControlPoint(0, Vector3(0, 0, 0));
    EXPECT_EQ(spline->GetControlPoint(1), p1);

    // Closing the loop makes points 0 and 6 one joint, which shares both the position and the mode
    // set on point 0.
    spline->SetLoop(true);
    EXPECT_EQ(spline->GetControlPoint(6), spline->GetControlPoint(0));
    EXPECT_EQ(spline->GetControlPointMode(6), Mode::Mirrored);
    spline->SetControlPoint(0, Vector3(0, 2, 0));
    EXPECT_EQ(spline->GetControlPoint(6), Vector3(0, 2, 0));
    // Mirrored across the closed joint: point 1 mirrors point 5.
    ExpectNear(Vector3(0, 2, 0) * 2.0f - spline->GetControlPoint(5), spline->GetControlPoint(1));
}

TEST_F(BezierComponentsTest, PointsAlongTheSpline) {
    BezierSpline* spline = MakeSpline(2);
    spline->GetTransform()->SetPosition({0, 5, 0});
    EXPECT_EQ(spline->CurveCount(), 2);
    ExpectNear(Vector3(0, 5, 0), spline->GetPoint(0.0f));
    // t is spread evenly over the curves, not over their length: 0.5 * 2 = 1 is the start of curve
    // 1, although the first curve is 4 units long and the second 3.
    ExpectNear(Vector3(4, 5, 0), spline->GetPoint(0.5f));  // the joint between the curves
    ExpectNear(Vector3(7, 5, 0), spline->GetPoint(1.0f));
    ExpectNear(Vector3(7, 5, 0), spline->GetPoint(4.0f));
    // 0.75 * 2 = 1.5, which means curve 1 at its local t = 0.5.
    ExpectNear(spline->GetPoint(0.75f), spline->GetPointForCurveAtIndex(0.5f, 1));
    ExpectNear(spline->GetPoint(1.0f), spline->GetPointForCurveAtIndex(1.0f, 9));  // index clamped
    ExpectNear(Vector3(1, 0, 0), spline->GetDirection(0.25f));
    ExpectNear(spline->GetDirection(0.75f), spline->GetDirectionForCurveAtIndex(0.5f, 1));
    // Forward along +x turned 270 degrees about up faces +z.
    ExpectNear(Vector3(0, 0, 1), spline->GetNormale(0.25f));

    // The reference is valid only until the next GetCurve call refills the buffer, so its content
    // is compared before curve 0 is requested. Copy it to keep two curves at once.
    const auto& curve = spline->GetCurve(1);
    EXPECT_EQ(curve[0], spline->GetControlPoint(3));
    EXPECT_EQ(&curve, &spline->GetCurve(0));  // one shared buffer
}

TEST_F(BezierComponentsTest, AddAndRemoveCurves) {
    BezierSpline* spline = MakeSpline(1);
    spline->AddCurve(Vector3(5, 0, 0), Vector3(6, 0, 0), Vector3(7, 0, 0));
    // Continues from the end at (7, 0, 0). The first handle sits at 0.3 of the length along the
    // direction, so 0.3 * 3 = 0.9 in y.
    spline->AddCurve(3.0f, Vector3(0, 1, 0), 2);
    EXPECT_EQ(spline->CurveCount(), 3);
    // One mode per joint, which is one more than the number of curves.
    EXPECT_EQ(spline->modes.size(), 4u);
    ExpectNear(Vector3(7, 3, 0), spline->GetControlPoint(9));
    ExpectNear(Vector3(7, 0.9f, 0), spline->GetControlPoint(7));

    spline->RemoveCurve(1);
    EXPECT_EQ(spline->CurveCount(), 2);
    EXPECT_EQ(spline->modes.size(), 3u);
    // Removing a curve takes out three points, so the old end point slides from index 9 to 6.
    ExpectNear(Vector3(7, 3, 0), spline->GetControlPoint(6));
    spline->RemoveCurve(0);  // two curves are the least
    EXPECT_EQ(spline->CurveCount(), 2);

    engine::LogCapture cap;
    // Index 12 is past the last valid index, 6. A bad read logs an error and yields zero, and a
    // bad write logs one too.
    EXPECT_EQ(spline->GetControlPoint(12), Vector3(0.0f));
    spline->SetControlPoint(-1, Vector3(1.0f));
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "BezierSpline GetControlPoint: no control point 12 of 7"));
    EXPECT_TRUE(cap.Has(engine::LogLevel::Error, "BezierSpline SetControlPoint: no control point -1 of 7"));
}

TEST_F(BezierComponentsTest, ScaleAndReset) {
    BezierSpline* spline = MakeSpline(2);
    spline->Scale(2.0f);
    EXPECT_EQ(spline->GetControlPoint(6), Vector3(14, 0, 0));
    // A zero factor is ignored. Applied, it would collapse all points onto the origin, and no
    // later scale could bring them back.
    spline->Scale(0.0f);
    EXPECT_EQ(spline->GetControlPoint(6), Vector3(14, 0, 0));
    spline->Reset();
    EXPECT_EQ(spline->ControlPointCount(), 4);
    EXPECT_EQ(spline->GetControlPoint(1), Vector3(2, 0, 0));
}

TEST(BezierSplineLength, HermiteSpeedIntegral) {
    // A straight Hermite segment with unit tangents has unit speed.
    EXPECT_NEAR(BezierSpline::CalculateSplineLength({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}), 1.0f, 1e-5f);
    // With equal tangents that match the offset between the ends, the Hermite derivative is
    // constant, so the integral is speed times one: 2 here.
    EXPECT_NEAR(BezierSpline::CalculateSplineLength({0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}), 2.0f, 1e-5f);
}

TEST(CurverTest, SmoothCurve) {
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    // A tie rounds to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. The result has
    // points * smoothness entries, here 3 * 2 = 6.
    const auto curve = Curver::MakeSmoothCurve(points, 2.5f);  // 2.5 rounds to 2
    ASSERT_EQ(curve.size(), 6u);
    EXPECT_EQ(curve.front(), points.front());
    ExpectNear(points.back(), curve.back());
    // Six samples span five equal intervals from t = 0 to t = 1, so index 2 is at t = 2 / 5 = 0.4.
    ExpectNear(Bezier::GetPoint(points[0], points[1], points[2], 0.4f), curve[2]);
    EXPECT_EQ(Curver::MakeSmoothCurve(points, 3.5f).size(), 12u);  // 3.5 rounds to 4
    EXPECT_EQ(Curver::MakeSmoothCurve(points, 0.2f).size(), 3u);   // at least 1
    EXPECT_TRUE(Curver::MakeSmoothCurve({}, 2.0f).empty());
    // One point at smoothness 1 gives a single sample, with no interval to divide t by.
    const auto single = Curver::MakeSmoothCurve({Vector3(1, 2, 3)}, 1.0f);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0], Vector3(1, 2, 3));
}

}  // namespace
}  // namespace kitchen
