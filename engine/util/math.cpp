/*
 * Implements the engine's colour, shape, scalar, vector and rotation maths on top of glm. Angles
 * are in degrees at the interface and become radians just before the trigonometric calls. A vector
 * too short to normalize becomes exactly zero, and the rotation builders test for that zero to
 * fall back to a defined result. Rays and planes normalize in their constructors, and the distance
 * formulas count on it. Euler and EulerAngles share one axis order and must change together.
 */
#include "engine/util/math.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace {
// Shorter vectors normalize to exactly zero instead of being divided by a tiny length.
constexpr float kNormalizeEpsilon = 1e-5f;

glm::dvec3 ToDouble(const Vector3& v) { return {v.x, v.y, v.z}; }

// Wraps into 0 up to but not including 360, so -90 gives 270.
float WrapDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    auto f = static_cast<float>(d);
    // A tiny negative angle such as -1e-9 wraps to just under 360 as a double, then rounds up to
    // 360 as a float; it has to come out as 0.
    return f >= 360.0f ? 0.0f : f;
}
}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    t = math::Clamp01(t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// --- Shapes ------------------------------------------------------------------

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
    // Extents are half the size: corners (0,0,0) and (4,2,2) give extents and centre (2,1,1).
    extents = (hi - lo) * 0.5f;
    center = lo + extents;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    // Two opposite corners are enough to take in a whole axis-aligned box.
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    // Boxes that only touch count as intersecting, unlike Rect::Overlaps.
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, min(), max()); }

// Zero for a point inside, since ClosestPoint then returns the point itself.
float Bounds::SqrDistance(const Vector3& point) const { return math::SqrMagnitude(point - ClosestPoint(point)); }

// The unit direction makes the enter value of Plane::Raycast a distance along the ray.
Ray::Ray(const Vector3& o, const Vector3& d) : origin(o), direction(math::Normalize(d)) {}

Plane::Plane(const Vector3& n, float d) : normal(math::Normalize(n)), distance(d) {}

// The initializer of distance reads the member normal, not the parameter n, so normal must be
// declared before distance in the class.
Plane::Plane(const Vector3& n, const Vector3& point) : normal(math::Normalize(n)), distance(-math::Dot(normal, point)) {}

// The order of the points picks the side: (0,0,0), (1,0,0), (0,1,0) gives the normal (0,0,1).
// Points on one line give a zero normal.
Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
    : normal(math::Normalize(math::Cross(b - a, c - a))), distance(-math::Dot(normal, a)) {}

float Plane::GetDistanceToPoint(const Vector3& point) const { return math::Dot(normal, point) + distance; }

// A point exactly on the plane is not on the positive side.
bool Plane::GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }

// From (0,5,0) straight down onto the plane y = 0 with an upward normal, along is -1, toPlane is
// -5 and enter is 5. A plane behind the origin returns false with a negative enter; a parallel ray
// returns false with 0.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = math::Dot(ray.direction, normal);
    float toPlane = -math::Dot(ray.origin, normal) - distance;
    if (math::Approximately(along, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
}

// Treats the two points as an infinite line, so a crossing behind from counts too. On a parallel
// line it returns false and point is set to from.
bool Plane::IntersectLine(const Vector3& from, const Vector3& through, Vector3& point) const {
    const Vector3 direction = through - from;
    const float along = math::Dot(direction, normal);
    point = from;
    if (math::Approximately(along, 0.0f)) return false;
    point = from + direction * (-GetDistanceToPoint(from) / along);
    return true;
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const {
    return point - normal * GetDistanceToPoint(point);
}

void Plane::Flip() {
    // Negating both keeps the same set of points and swaps the sides.
    normal = -normal;
    distance = -distance;
}

// The minimum edges are inside and the maximum edges outside, so a point on the shared edge of two
// adjoining rectangles belongs to just one.
bool Rect::Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

bool Rect::Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
}

namespace math {

// --- Scalars -----------------------------------------------------------------

int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// The tolerance grows with the larger value, about 0.001 at 1000, and has a fixed floor near 1e-6
// so that comparisons with zero still work.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <= std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.0f);
}

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 2.5 gives 0.75.
float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshooting and swinging around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t^2 - 2t^3 is flat at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Repeat(float t, float length) {
    // Written as a negation so that a NaN length is caught along with zero and negative ones.
    if (!(length > 0.0f)) return 0.0f;
    // Flooring wraps negative values upwards: -30 with length 360 gives 330. The clamp keeps
    // rounding from leaving the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2, already on the way back.
    return length - std::fabs(t - length);
}

// Gives the shorter way round: 350 to 10 is 20, 10 to 350 is -20, and an exact half turn is +180.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Zero counts as positive, so SignedAngle never multiplies an angle by 0.
float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// --- Vectors -----------------------------------------------------------------

Vector2 Normalize(const Vector2& v) {
    float length = glm::length(v);
    return length < kNormalizeEpsilon ? Vector2(0.0f) : v / length;
}

Vector3 Normalize(const Vector3& v) {
    float length = glm::length(v);
    return length < kNormalizeEpsilon ? Vector3(0.0f) : v / length;
}

bool Approximately(const Vector2& a, const Vector2& b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y);
}
bool Approximately(const Vector3& a, const Vector3& b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}
bool Approximately(const Vector4& a, const Vector4& b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z) &&
           Approximately(a.w, b.w);
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = glm::length(delta);
    // The separate zero test guards the division below when maxDistanceDelta is negative.
    if (distance == 0.0f || distance <= maxDistanceDelta) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
float Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }
float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }
float Magnitude(const Vector2& v) { return glm::length(v); }
float Magnitude(const Vector3& v) { return glm::length(v); }
float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = SqrMagnitude(onNormal);
    if (sqr < FLT_EPSILON) return Vector3(0.0f);
    // Dividing by the squared length means onNormal need not be a unit vector.
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    // Needs a unit normal: (1,-1,0) against (0,1,0) gives (1,1,0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = SqrMagnitude(v);
    // Compares squares to spare the root; a zero vector also leaves here, before the division.
    if (sqr <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqr));
}

Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

float Angle(const Vector3& from, const Vector3& to) {
    // Doubles keep the product of the squared lengths in range: two vectors of length 1e15 give
    // 1e60, which overflows a float.
    glm::dvec3 a = ToDouble(from), b = ToDouble(to);
    double denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos returns NaN.
    double cosine = std::clamp(glm::dot(a, b) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * (180.0 / 3.14159265358979323846));
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

// --- Rotations ---------------------------------------------------------------

Quaternion Euler(const Vector3& degrees) {
    Quaternion qx = glm::angleAxis(degrees.x * Deg2Rad, Vector3(1.0f, 0.0f, 0.0f));
    Quaternion qy = glm::angleAxis(degrees.y * Deg2Rad, Vector3(0.0f, 1.0f, 0.0f));
    Quaternion qz = glm::angleAxis(degrees.z * Deg2Rad, Vector3(0.0f, 0.0f, 1.0f));
    // Applied right to left: z first, then x, then y.
    return qy * qx * qz;
}

Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

Vector3 EulerAngles(const Quaternion& q) {
    // For R = Ry * Rx * Rz: m12 = -sin x, m02 / m22 = tan y, m10 / m11 = tan z.
    double w = q.w, x = q.x, y = q.y, z = q.z;
    double n = std::sqrt(w * w + x * x + y * y + z * z);
    if (n == 0.0) return Vector3(0.0f);
    // Scaling to unit length first lets a quaternion that has drifted give the same angles.
    w /= n, x /= n, y /= n, z /= n;
    double m12 = 2.0 * (y * z - w * x);
    double m02 = 2.0 * (x * z + w * y);
    double m22 = 1.0 - 2.0 * (x * x + y * y);
    double m10 = 2.0 * (x * y + w * z);
    double m11 = 1.0 - 2.0 * (x * x + z * z);
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    double sinX = std::clamp(-m12, -1.0, 1.0);
    double ex = std::asin(sinX), ey, ez;
    // Close to straight up or down, both arguments of each atan2 shrink towards 0, and y and z can
    // no longer be told apart.
    if (std::fabs(sinX) < 0.9999999) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: fold the whole turn about y into ey.
        double m00 = 1.0 - 2.0 * (y * y + z * z);
        double m20 = 2.0 * (x * z - w * y);
        // With z fixed at 0, the matrix has m20 = -sin y and m00 = cos y.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    // Negative pitch comes back wrapped, so -30 about x reads as 330.
    return {WrapDegrees(ex * kToDegrees), WrapDegrees(ey * kToDegrees), WrapDegrees(ez * kToDegrees)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = Normalize(axis);
    if (unit == Vector3(0.0f)) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(degrees * Deg2Rad, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalize(forward);
    if (f == Vector3(0.0f)) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    // The order of the cross product matters: up +y and forward +z must give right +x.
    Vector3 right = Normalize(Cross(up, f));
    // When up is zero or parallel to forward there is no right vector, so this takes the shortest
    // turn from +z and ignores up.
    if (right == Vector3(0.0f)) return FromToRotation(Vector3(0.0f, 0.0f, 1.0f), f);
    Vector3 trueUp = Cross(f, right);
    glm::mat3 basis(right, trueUp, f);  // columns: images of +x, +y, +z
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 fa = Normalize(from), fb = Normalize(to);
    // fa and fb serve only this test; the turn itself is computed from the inputs again in double
    // precision.
    if (fa == Vector3(0.0f) || fb == Vector3(0.0f)) return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    glm::dvec3 a = glm::normalize(ToDouble(from)), b = glm::normalize(ToDouble(to));
    double d = glm::dot(a, b);
    glm::dquat q;
    if (d < -1.0 + 1e-12) {
        // Opposite: half a turn about any axis square to a.
        glm::dvec3 axis = glm::cross(glm::dvec3(1.0, 0.0, 0.0), a);
        // The cross product with x vanishes when a lies along x, so y takes its place.
        if (glm::dot(axis, axis) < 1e-12) axis = glm::cross(glm::dvec3(0.0, 1.0, 0.0), a);
        axis = glm::normalize(axis);
        q = glm::dquat(0.0, axis.x, axis.y, axis.z);
    } else {
        glm::dvec3 c = glm::cross(a, b);
        // Normalizing (1 + cos, cross) gives the half-angle quaternion without trigonometry: from
        // +x to +y it is (1, 0, 0, 1) scaled to unit length, a quarter turn about z. Its length
        // falls to 0 for opposite vectors, hence the branch above.
        q = glm::normalize(glm::dquat(1.0 + d, c.x, c.y, c.z));
    }
    return Quaternion(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y),
                      static_cast<float>(q.z));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 of the relative rotation stays precise for small angles, where
    // acos of a dot product near 1 does not.
    glm::dquat qa(a.w, a.x, a.y, a.z), qb(b.w, b.x, b.y, b.z);
    glm::dquat r = glm::conjugate(qa) * qb;
    double s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    if (s == 0.0 && r.w == 0.0) return 0.0f;
    // q and -q are the same rotation, so the absolute value keeps the result within 0 to 180.
    return static_cast<float>(2.0 * std::atan2(s, std::fabs(r.w)) * (180.0 / 3.14159265358979323846));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    // Negating b leaves its rotation unchanged but makes the blend take the shorter way.
    Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    Quaternion mixed(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
                     a.z + (target.z - a.z) * t);
    return glm::normalize(mixed);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Returning early prevents overshooting and keeps a zero angle out of the division.
    if (angle == 0.0f || maxDegrees >= angle) return to;
    float t = maxDegrees / angle;
    return glm::normalize(glm::slerp(from, to, t));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }
Vector3 Forward(const Quaternion& q) { return q * Vector3(0.0f, 0.0f, 1.0f); }
Vector3 Up(const Quaternion& q) { return q * Vector3(0.0f, 1.0f, 0.0f); }
Vector3 Right(const Quaternion& q) { return q * Vector3(1.0f, 0.0f, 0.0f); }

}  // namespace math
}  // namespace engine
