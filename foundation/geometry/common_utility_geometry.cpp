/*
 * A set of static helpers without shared state, for text, rounding, containment, intersection,
 * ballistics and rotations. Angles go in and come out in degrees and are turned into radians
 * inside. Much of the 2D code rests on the sign of Cross, which tells on which side of a direction
 * a point lies. The mesh tests read triangles as groups of three vertex indices and skip groups
 * with an index out of range. Functions that can fail return false or an empty optional, and
 * Normalized gives a zero vector for input too short to have a direction.
 */
#include "foundation/geometry/common_utility_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace kitchen {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
constexpr float kNormalizeEpsilon = 0.00001f;
// Smallest positive (denormal) float: anything below it in magnitude is zero.
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

// No nonzero float is smaller than the smallest denormal, so the effect is to turn -0.0 into 0.0.
// NaN fails the comparison and passes through.
float ZeroIfTiny(float value) {
    return std::fabs(value) < kSmallest ? 0.0f : value;
}

std::string TwoDigits(int value) {
    // Widened first, because the magnitude of the lowest int does not fit in an int. The sign is
    // not counted as a digit: 5 gives "05" and -5 gives "-05".
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

// Whether v lies within half the sector's angle (degrees) of direction; a
// zero vector on either side counts as straight ahead.
template <class V>
bool WithinSectorAngle(const V& direction, const V& v, float sectorAngle) {
    const double m = std::sqrt(static_cast<double>(glm::dot(direction, direction)) * glm::dot(v, v));
    double angle = 0.0;
    // The clamp keeps rounding from pushing the cosine past 1, where acos gives NaN. A sector of
    // 90 degrees accepts angles up to 45 on either side.
    if (m >= 1e-15) angle = std::acos(std::clamp(glm::dot(direction, v) / m, -1.0, 1.0)) * kRad2Deg;
    return angle <= sectorAngle * 0.5f;
}

}  // namespace

// --- Scene, text and vectors -------------------------------------------------

void CommonUtilityGeometry::SetObjectActive(engine::GameObject* gameObject, bool active) {
    // Calls SetActive only when the object's own flag differs, so it can be called repeatedly at
    // little cost.
    if (gameObject && gameObject->ActiveSelf() != active) gameObject->SetActive(active);
}

void CommonUtilityGeometry::BillboardRotation(engine::Transform* transform, const engine::Transform* camera) {
    if (!transform || !camera) return;
    const Quaternion r = camera->GetRotation();
    // Aims along the camera's forward axis, not at its position, so objects turned this way stay
    // parallel to one another wherever they stand. The camera's up axis makes them follow its
    // roll.
    transform->LookAt(transform->GetPosition() + r * Vector3(0.0f, 0.0f, 1.0f),
                      r * Vector3(0.0f, 1.0f, 0.0f));
}

void CommonUtilityGeometry::DrawCircle(const Vector3& /*center*/, float /*radius*/) {}

void CommonUtilityGeometry::Clear(std::string& builder) {
    if (!builder.empty()) builder.clear();
}

std::string CommonUtilityGeometry::GetTimeString(TimeSpan duration, bool showMinutes) {
    const int minutes = duration.Minutes();
    const int seconds = duration.Seconds();
    if (showMinutes) {
        // Two minutes and five seconds give "2:05" here and "125s" below. With no minutes the
        // prefix is dropped and the seconds keep two digits, as in "05".
        const std::string minutesPart = minutes > 0 ? std::to_string(minutes) + ":" : std::string();
        return minutesPart + TwoDigits(seconds);
    }
    return std::to_string(minutes * 60 + seconds) + "s";
}

bool CommonUtilityGeometry::CheckIsNaN(const Vector3& v) {
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

bool CommonUtilityGeometry::IsEven(int value) {
    // Testing the low bit works for negative numbers too, where a remainder could be -1.
    return (value & 1) == 0;
}

Vector3 CommonUtilityGeometry::ScaleVector(const Vector3& v, const Vector3& other) {
    // The glm product of two vectors is taken component by component.
    return v * other;
}

Vector3 CommonUtilityGeometry::ScaleVector(const Vector3& v, float x, float y, float z) {
    return {v.x * x, v.y * y, v.z * z};
}

Vector4 CommonUtilityGeometry::ToVector4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

Color CommonUtilityGeometry::ToColor(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

// 64-bit intermediates: INT_MIN with a step of -1 has no 32-bit quotient.
int CommonUtilityGeometry::RoundUp(int toRound, int roundCoeff) {
    if (roundCoeff == 0) return 0;
    const int64_t value = toRound;
    // For a positive step the result is strictly above toRound: by 5, both 12 and 10 give 15, and
    // -7 gives 0.
    return static_cast<int>(value + roundCoeff - value % roundCoeff);
}

int CommonUtilityGeometry::RoundDown(int toRound, int roundCoeff) {
    if (roundCoeff == 0) return 0;
    const int64_t value = toRound;
    // Integer division truncates, so this moves toward zero: by 5, 12 gives 10 and -7 gives -5.
    return static_cast<int>(value / roundCoeff * roundCoeff);
}

float CommonUtilityGeometry::RoundUp(float toRound, float roundCoeff) {
    if (roundCoeff == 0.0f) return 0.0f;
    // Like the integer form: 7.5 by 2 leaves a remainder of 1.5, so 2 - 1.5 + 7.5 gives 8.
    return roundCoeff - std::fmod(toRound, roundCoeff) + toRound;
}

float CommonUtilityGeometry::RoundDown(float toRound, float roundCoeff) {
    if (roundCoeff == 0.0f) return 0.0f;
    // The remainder takes the sign of toRound, so this also moves toward zero: by 2, 7.5 gives 6
    // and -7.5 gives -6.
    return toRound - std::fmod(toRound, roundCoeff);
}

Vector2 CommonUtilityGeometry::Clamp(const Vector2& point, const Vector2& min, const Vector2& max) {
    Vector2 r = point;
    // The lower bound is tested first and so wins when min is above max. A NaN component fails
    // both tests and stays NaN.
    for (int i = 0; i < 2; ++i) r[i] = point[i] < min[i] ? min[i] : (point[i] > max[i] ? max[i] : point[i]);
    return r;
}

Vector3 CommonUtilityGeometry::Clamp(const Vector3& point, const Vector3& min, const Vector3& max) {
    Vector3 r = point;
    for (int i = 0; i < 3; ++i) r[i] = point[i] < min[i] ? min[i] : (point[i] > max[i] ? max[i] : point[i]);
    return r;
}

// The z part of the 3D cross product: positive when b is turned counterclockwise from a, zero when
// they are parallel, and twice the signed area of the triangle they span.
float CommonUtilityGeometry::Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

float CommonUtilityGeometry::Dot(const Vector2& a, const Vector2& b) {
    return a.x * b.x + a.y * b.y;
}

// Signed, from -180 to 180: (1, 0) to (0, 1) gives 90 and the reverse gives -90. The inputs need
// not be unit vectors, as atan2 uses only the ratio and signs of its arguments.
float CommonUtilityGeometry::Angle(const Vector2& a, const Vector2& b) {
    return ZeroIfTiny(std::atan2(Cross(a, b), Dot(a, b)) * kRad2Deg);
}

float CommonUtilityGeometry::Angle(const Vector3& a, const Vector3& b) {
    const Vector3 c = glm::cross(a, b);
    // The summed cross components serve as the sine. For vectors in one coordinate plane only one
    // component is nonzero, which makes the sum the signed length of the cross product.
    float r = std::atan2(c.x + c.y + c.z, glm::dot(a, b));
    // Shifts negative angles up by a full turn: (1, 0, 0) to (0, -1, 0) comes out as -90 and
    // becomes 270.
    if (r < 0.0f) r += 2.0f * kPi;
    return ZeroIfTiny(r * kRad2Deg);
}

// Unsigned, from 0 to 180. A vector too short to normalize makes the dot product 0, and the result
// is then 90.
float CommonUtilityGeometry::AngleAbs(const Vector2& a, const Vector2& b) {
    // Rounding can push the dot of two unit vectors just past 1; acos of that
    // would be NaN for parallel vectors.
    const float dot = std::clamp(Dot(Normalized(a), Normalized(b)), -1.0f, 1.0f);
    return ZeroIfTiny(std::acos(dot) * kRad2Deg);
}

// The point is an offset from the anchor, not a position: anchor (1, 1) with offset (1, 0) turned
// by 90 degrees gives (1, 2). Positive angles turn counterclockwise.
Vector2 CommonUtilityGeometry::Rotate2D(const Vector2& anchor, const Vector2& point, float angle) {
    const float a = angle * kDeg2Rad;
    const float c = std::cos(a), s = std::sin(a);
    return anchor + Vector2(point.x * c - point.y * s, point.x * s + point.y * c);
}

Vector3 CommonUtilityGeometry::Rotate2D(const Vector3& anchor, const Vector3& point, float angle) {
    const Vector2 r = Rotate2D(Vector2(anchor), Vector2(point), angle);
    // The turn happens in the xy plane; the depth comes from the anchor and the point's own z is
    // ignored.
    return {r.x, r.y, anchor.z};
}

Vector2 CommonUtilityGeometry::GetAverageContactPoint(const std::vector<ContactPoint2D>& contacts) {
    // Returning zero here avoids a division by a count of zero.
    if (contacts.empty()) return Vector2(0.0f);
    Vector2 sum(0.0f);
    for (const auto& c : contacts) sum += c.point;
    return sum / static_cast<float>(contacts.size());
}

Vector2 CommonUtilityGeometry::GetAverageNormal(const std::vector<ContactPoint2D>& contacts) {
    if (contacts.empty()) return Vector2(0.0f);
    Vector2 sum(0.0f);
    for (const auto& c : contacts) sum += c.normal;
    // The mean is not normalized again: normals that differ give a vector shorter than one, and
    // opposite ones cancel to zero.
    return sum / static_cast<float>(contacts.size());
}

// --- Containment, intersection and polygons ----------------------------------

bool CommonUtilityGeometry::IsPointInsideCircle(const Vector2& center, float radius, const Vector2& point) {
    // Strict, so a point on the rim is outside and a radius of 0 contains nothing. The sector test
    // relies on this for its inner radius.
    return glm::length(point - center) < radius;
}

bool CommonUtilityGeometry::IsPointInsideSphere(const Vector3& center, float radius, const Vector3& point) {
    return glm::length(point - center) < radius;
}

bool CommonUtilityGeometry::IsPointInsideTriangle(const Vector2& a, const Vector2& b, const Vector2& c,
                                                  const Vector2& p) {
    // The point must lie to the left of, or on, each edge of a-b-c, so the corners have to run
    // counterclockwise. Points on an edge count as inside.
    return Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f && Cross(b - a, p - a) >= 0.0f;
}

namespace {
// The caller makes sure that i + 2 is still within triangles; only the index values are checked
// here.
bool ValidTriangle(const std::vector<int>& triangles, size_t i, size_t vertexCount) {
    for (size_t k = i; k < i + 3; ++k)
        if (triangles[k] < 0 || static_cast<size_t>(triangles[k]) >= vertexCount) return false;
    return true;
}
}  // namespace

bool CommonUtilityGeometry::IsPointInsideMesh2D(const std::vector<Vector3>& vertices,
                                                const std::vector<int>& triangles, const Vector2& point) {
    // Whole triangles only; an index outside the vertices is no triangle.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (!ValidTriangle(triangles, i, vertices.size())) continue;
        // The corners are taken in reverse, which turns triangles wound clockwise in the xy plane
        // into the counterclockwise order that IsPointInsideTriangle needs. The z values are
        // dropped.
        const Vector3& a = vertices[triangles[i + 2]];
        const Vector3& b = vertices[triangles[i + 1]];
        const Vector3& c = vertices[triangles[i]];
        if (IsPointInsideTriangle(Vector2(a), Vector2(b), Vector2(c), point)) return true;
    }
    return false;
}

bool CommonUtilityGeometry::IsPointInsideConvexMesh(const std::vector<Vector3>& vertices,
                                                    const std::vector<int>& triangles, const Vector3& point) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (!ValidTriangle(triangles, i, vertices.size())) continue;
        const Vector3& a = vertices[triangles[i]];
        const Vector3& b = vertices[triangles[i + 1]];
        const Vector3& c = vertices[triangles[i + 2]];
        // The normal points outward when the winding is counterclockwise seen from outside. A
        // triangle too small or thin to have a normal gives a zero vector and rejects nothing.
        const Vector3 n = Normalized(glm::cross(b - a, c - a));
        // Being in front of a single face is enough to be outside a convex shape. A point on a
        // face passes, and with no valid triangle at all the result is true.
        if (glm::dot(n, point) - glm::dot(n, a) > 0.0f) return false;
    }
    return true;
}

bool CommonUtilityGeometry::IsPointInsideMesh(const std::vector<Vector3>& vertices,
                                              const std::vector<int>& triangles, const Vector3& point,
                                              float rayLength, std::vector<Vector3>& hits) {
    static const Vector3 kDirections[6] = {{0, 1, 0},  {0, -1, 0}, {1, 0, 0},
                                           {-1, 0, 0}, {0, 0, 1},  {0, 0, -1}};
    // Earlier contents are discarded, and the caller gets the hits gathered here even when the
    // result is false.
    hits = std::vector<Vector3>();
    for (int d = 5; d >= 0; --d) {
        const Vector3 end = point + kDirections[d] * rayLength;
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            if (!ValidTriangle(triangles, i, vertices.size())) continue;
            Vector3 result;
            if (IntersectLineTriangle(point, end, vertices[triangles[i]], vertices[triangles[i + 1]],
                                      vertices[triangles[i + 2]], result)) {
                // Stores the (t, u, v) triple of IntersectLineTriangle, not a position. The break
                // limits each direction to one entry, the first match in index order and not the
                // nearest, so a count of 6 means that every direction had a match.
                hits.push_back(result);
                break;
            }
        }
    }
    return hits.size() == 6;
}

bool CommonUtilityGeometry::IsPointInsideSector2D(const Vector2& point, const Vector2& center,
                                                  const Vector2& direction, float sectorAngle, float radius,
                                                  float minRadius) {
    // The allowed distance runs from minRadius, included, up to radius, excluded. With a minRadius
    // of 0 and a positive radius the center itself passes, since the angle test takes a zero
    // offset as straight ahead.
    if (!IsPointInsideCircle(center, radius, point) || IsPointInsideCircle(center, minRadius, point))
        return false;
    return WithinSectorAngle(direction, point - center, sectorAngle);
}

bool CommonUtilityGeometry::IsPointInsideSector3D(const Vector3& point, const Vector3& center,
                                                  const Vector3& direction, float sectorAngle, float radius,
                                                  float minRadius) {
    if (!IsPointInsideSphere(center, radius, point) || IsPointInsideSphere(center, minRadius, point))
        return false;
    return WithinSectorAngle(direction, point - center, sectorAngle);
}

// Solves startLine + t * dir = vert0 + u * e1 + v * e2 with the Möller-Trumbore method and returns
// (t, u, v) in result. The value of t is not limited: 0 is startLine, 1 is endLine, and others lie
// beyond those ends. Both faces of the triangle count, because dividing by det cancels its sign.
bool CommonUtilityGeometry::IntersectLineTriangle(const Vector3& startLine, const Vector3& endLine,
                                                  const Vector3& vert0, const Vector3& vert1,
                                                  const Vector3& vert2, Vector3& result) {
    const Vector3 dir = endLine - startLine;
    const Vector3 e1 = vert1 - vert0;
    const Vector3 e2 = vert2 - vert0;
    const Vector3 p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    // A zero determinant means that the line is parallel to the triangle's plane or the triangle
    // has no area; the divisions below need it to be nonzero.
    if (std::fabs(det) < kSmallest) return false;
    const Vector3 s = startLine - vert0;
    const float u = glm::dot(s, p) / det;
    if (u < 0.0f || u > 1.0f) return false;
    const Vector3 q = glm::cross(s, e1);
    const float v = glm::dot(dir, q) / det;
    // Together with the test on u this keeps the hit within the triangle, edges included.
    if (v < 0.0f || u + v > 1.0f) return false;
    const float t = glm::dot(e2, q) / det;
    result = Vector3(t, u, v);
    return true;
}

bool CommonUtilityGeometry::IntersectionLineAndLineSegment(const Vector2& lineStart, const Vector2& lineEnd,
                                                           const Vector2& segmentStart,
                                                           const Vector2& segmentEnd, Vector2& point) {
    const Vector2 line = lineEnd - lineStart;
    const float s1 = Cross(line, segmentStart - lineStart);
    const float s2 = Cross(line, segmentEnd - lineStart);
    // The segment's ends must lie on opposite sides of the line. Merely touching it with an end,
    // or lying along it, makes the product zero and is no intersection.
    if (s1 * s2 >= 0.0f) return false;
    // The side values grow linearly along the segment, so their ratio locates the crossing: 2 at
    // the start and -6 at the end give 2 / 8, a quarter of the way.
    point = segmentStart + (segmentEnd - segmentStart) * (s1 / (s1 - s2));
    return true;
}

bool CommonUtilityGeometry::IntersectionLineSegmentAndLineSegment(const Vector2& start1, const Vector2& end1,
                                                                  const Vector2& start2, const Vector2& end2,
                                                                  Vector2& point) {
    const Vector2 line2 = end2 - start2;
    const float s1 = Cross(line2, start1 - start2);
    const float s2 = Cross(line2, end1 - start2);
    const Vector2 line1 = end1 - start1;
    const float s3 = Cross(line1, start2 - start1);
    const float s4 = Cross(line1, end2 - start1);
    // Each segment must cross the other's line, so shared end points and overlapping segments do
    // not count. Written with negations, the test also rejects NaN.
    if (!(s1 * s2 < 0.0f) || !(s3 * s4 < 0.0f)) return false;
    point = start1 + line1 * (s1 / (s1 - s2));
    return true;
}

Vector2 CommonUtilityGeometry::Center(const Vector2& a, const Vector2& b, const Vector2& c) {
    // Equals (a + b + c) / 3, but summing offsets from a loses less precision when the triangle
    // lies far from the origin.
    return a + ((b - a) + (c - a)) / 3.0f;
}

float CommonUtilityGeometry::PolyArea(const std::vector<Vector2>& contour) {
    if (contour.empty()) return 0.0f;
    float sum = 0.0f;
    // Starting from the last point includes the edge that closes the contour. The area is signed,
    // positive for counterclockwise order: the unit square (0,0), (1,0), (1,1), (0,1) sums to 2
    // and gives 1.
    Vector2 previous = contour.back();
    for (const Vector2& current : contour) {
        sum += previous.x * current.y - previous.y * current.x;
        previous = current;
    }
    return 0.5f * sum;
}

CommonUtilityGeometry::LineSide CommonUtilityGeometry::GetSideOfLine(const Line& line, const Vector2& pt) {
    const float d =
        (pt.x - line.p1.x) * (line.p2.y - line.p1.y) - (pt.y - line.p1.y) * (line.p2.x - line.p1.x);
    // The value is the distance from the line times the length from p1 to p2, so the tolerance
    // narrows for longer lines: at length 10, ON covers about 0.01 to each side.
    if (d > 0.1f) return LineSide::RIGHT;
    if (d < -0.1f) return LineSide::LEFT;
    return LineSide::ON;
}

// --- Ballistics -----------------------------------------------------------------

bool CommonUtilityGeometry::TryCalculateParabolaFromAngle(const Vector3& firePosition,
                                                          const Vector3& targetPosition, float launchAngle,
                                                          float gravity, Vector3& velocity) {
    // Set first, so a failed call leaves a zero velocity.
    velocity = Vector3(0.0f);
    const Vector3 h(targetPosition.x - firePosition.x, 0.0f, targetPosition.z - firePosition.z);
    const float d = glm::length(h);
    // Straight above or below there is no horizontal direction to tilt.
    if (!(d > kNormalizeEpsilon)) return false;
    const float theta = launchAngle * kDeg2Rad;
    // Together with the speed below this solves the flight equation for the launch speed. For a
    // level target 10 away, 45 degrees and a gravity of 10, s squared is about 14.14 and the speed
    // comes out as 10.
    const float s =
        std::sqrt(2.0f * (firePosition.y - targetPosition.y) * std::cos(theta) + 2.0f * d * std::sin(theta));
    // When the target lies above the line of launch, the root is taken of a negative number and
    // gives NaN, which this form rejects along with zero.
    if (!(s > 0.0f)) return false;
    const float speed = std::sqrt(1.0f / std::cos(theta)) * std::sqrt(gravity) * d / s;
    // A vertical angle or a negative gravity has no real speed.
    if (!std::isfinite(speed)) return false;
    const Vector3 dirH = h / d;
    // Turning about this horizontal axis by a positive angle tilts the direction upward.
    const Vector3 axis = glm::cross(dirH, Vector3(0.0f, 1.0f, 0.0f));
    velocity = speed * (engine::math::AngleAxis(launchAngle, axis) * dirH);
    return true;
}

float CommonUtilityGeometry::CalculateParabolaFlightTime(const Vector3& firePosition,
                                                         const Vector3& targetPosition, float launchSpeed,
                                                         float fireAngle, float gravity) {
    const float theta = fireAngle * kDeg2Rad;
    const float sinT = std::sin(theta);
    // The height equation has two roots, t0 - r and t0 + r, where the path passes the target's
    // height. Gravity is a positive magnitude here and must not be zero.
    const float t0 = sinT * launchSpeed / gravity;
    const float r = std::sqrt(2.0f * gravity * (firePosition.y - targetPosition.y) +
                              launchSpeed * launchSpeed * sinT * sinT) /
                    gravity;
    const float tA = t0 - r;
    const float tB = t0 + r;
    // The earlier pass lies at or before the launch, so the later one counts. For a level target
    // with an upward speed of 10 and a gravity of 10, t0 and r are both 1 and the time is 2.
    if (!(tA > 0.0f)) return tB;
    const float d =
        glm::length(Vector2(targetPosition.x - firePosition.x, targetPosition.z - firePosition.z));
    const float along = std::cos(theta) * launchSpeed;
    // The path passes a higher target's height once rising and once falling; the pass whose
    // horizontal travel is closer to the target's distance is chosen.
    return std::fabs(d - along * tA) < std::fabs(d - along * tB) ? tA : tB;
}

float CommonUtilityGeometry::CalculateParabolaFlightTime(const Vector3& firePosition,
                                                         const Vector3& targetPosition, float launchSpeed,
                                                         float acceleration) {
    const float d = glm::length(targetPosition - firePosition);
    // Solves d = v * t + a * t * t / 2 along a straight line, in a form that does not divide by
    // the acceleration, so 0 is allowed and gives d / v. From rest, a distance of 10 at an
    // acceleration of 5 takes 20 / 10 = 2 seconds.
    return 2.0f * d / (std::sqrt(launchSpeed * launchSpeed + 2.0f * acceleration * d) + launchSpeed);
}

Vector3 CommonUtilityGeometry::CalculateLinearLeadingTargetPoint(const Vector3& firePosition,
                                                                 const Vector3& targetPosition,
                                                                 const Vector3& targetVelocity,
                                                                 float launchSpeed, float acceleration,
                                                                 int precision) {
    Vector3 p = targetPosition;
    for (int i = 0; i < precision; ++i) {
        const float t = CalculateParabolaFlightTime(firePosition, p, launchSpeed, acceleration);
        // Each pass starts again from the target's original position with a better time, so the
        // shifts do not add up. With a target 10 away receding at 1, a launch speed of 10 and no
        // acceleration, the guesses are 11, 11.1 and so on toward 11.11. A precision of 0 returns
        // the current position.
        p = targetPosition + targetVelocity * t;
    }
    return p;
}

std::optional<std::array<float, 2>> CommonUtilityGeometry::GetSolutions(float a, float b, float c) {
    const float d = b * b - 4.0f * a * c;
    // Rejects NaN as well as a negative discriminant.
    if (!(d >= 0.0f)) return std::nullopt;
    const float root = std::sqrt(d);
    // The root with the plus sign comes first: 1, -3, 2 gives 2 and then 1. A double root appears
    // twice, and a must not be zero.
    return std::array<float, 2>{(-b + root) / (2.0f * a), (-b - root) / (2.0f * a)};
}

// --- Rotation helpers -------------------------------------------------------

Quaternion CommonUtilityGeometry::avoidJumps(const Quaternion& current, const Quaternion& previous) {
    const Vector4 cur(current.x, current.y, current.z, current.w);
    const Vector4 prev(previous.x, previous.y, previous.z, previous.w);
    const Vector4 diff = prev - cur;
    const Vector4 sum = prev + cur;
    // A quaternion and its negative describe the same rotation. Choosing the sign nearer to
    // previous keeps blending between the two from going the long way round.
    if (glm::dot(diff, diff) < glm::dot(sum, sum)) return current;
    return -current;
}

void CommonUtilityGeometry::OrthoNormalize(Vector3& vector1, Vector3& vector2) {
    // The first vector keeps its direction and the second is bent to a right angle with it: (2, 0,
    // 0) and (3, 4, 0) become (1, 0, 0) and (0, 1, 0).
    const Vector3 n = Normalized(vector1);
    vector1 = n;
    Vector3 c = Normalized(glm::cross(n, vector2));
    if (c == Vector3(0.0f)) {
        if (n == Vector3(0.0f)) {
            // No first direction to be perpendicular to: keep the second's own.
            const Vector3 own = Normalized(vector2);
            vector2 = own == Vector3(0.0f) ? Vector3(0.0f, 1.0f, 0.0f) : own;
            return;
        }
        // Parallel: any perpendicular will do; take one away from x if we can.
        c = Normalized(glm::cross(n, Vector3(1.0f, 0.0f, 0.0f)));
        if (c == Vector3(0.0f)) c = Normalized(glm::cross(n, Vector3(0.0f, 1.0f, 0.0f)));
    }
    // c is a unit vector perpendicular to both, so c x n is the unit vector
    // perpendicular to n on vector2's side of the plane they span.
    vector2 = glm::cross(c, n);
}

Vector3 CommonUtilityGeometry::OrthoNormalize(const Vector3& vector1, const Vector3& vector2) {
    // Works on copies, so the arguments stay unchanged; only the adjusted second vector is
    // returned.
    Vector3 a = vector1, b = vector2;
    OrthoNormalize(a, b);
    return b;
}

Vector2 CommonUtilityGeometry::Normalized(const Vector2& v) {
    const float m = glm::length(v);
    return m > kNormalizeEpsilon ? v / m : Vector2(0.0f);
}

Vector3 CommonUtilityGeometry::Normalized(const Vector3& v) {
    const float m = glm::length(v);
    // The zero result is a signal that callers such as OrthoNormalize compare against, and it
    // avoids dividing by a length near zero.
    return m > kNormalizeEpsilon ? v / m : Vector3(0.0f);
}

}  // namespace kitchen
