#pragma once

#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Frame: left-handed, y up, +z forward, +x right. Positive rotation about an
// axis turns clockwise when looking along that axis (about +y, +z turns to +x).
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// RGBA colour, components nominally in [0, 1]. == compares exactly.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static const Color White, Black, Clear, Red, Green, Blue, Yellow, Gray;

    // Component-wise, t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
    friend constexpr Color operator*(float k, const Color& c) { return c * k; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};

// Axis-aligned box.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half the size

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    // Grows to hold the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Faces count as inside.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The point itself when inside, else the nearest point of the box.
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;
};

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length

    Ray() = default;
    // direction is normalised here.
    Ray(const Vector3& origin, const Vector3& direction);
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0; normal has unit length.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& normal, float distance);
    Plane(const Vector3& normal, const Vector3& point);
    // Normal is Cross(b - a, c - a) normalised: a, b, c go clockwise seen from
    // the side it points to. Collinear points give a zero normal.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const;
    bool GetSide(const Vector3& point) const;
    // True when the ray meets the plane ahead of its origin; enter is the
    // distance along the ray (negative when the plane is behind, 0 when the
    // ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const;
    // Where the whole line through from and through meets the plane, behind
    // from included. False, with point = from, when the line runs parallel
    // (or from and through coincide).
    bool IntersectLine(const Vector3& from, const Vector3& through, Vector3& point) const;
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    void Flip();
};

// 2D rectangle from its minimum corner (x, y) with width and height.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    float xMin() const { return x; }
    float xMax() const { return x + width; }
    float yMin() const { return y; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Minimum edges inside, maximum edges outside.
    bool Contains(const Vector2& point) const;
    // True when the interiors share some area.
    bool Overlaps(const Rect& other) const;
};

namespace math {

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;
// Smallest positive float: for a non-negative x, x < Epsilon means x is zero.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// --- Scalars ---------------------------------------------------------------

// Equal within max(1e-6 * max(|a|, |b|), 8 * FLT_EPSILON).
bool Approximately(float a, float b);
// To the nearest integer, an exact half to the even neighbour (2.5 gives 2,
// 3.5 gives 4).
int RoundToInt(float value);
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
// t is clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Moves current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
// Interpolates from -> to with an ease-in-out curve; t clamped to [0, 1].
float SmoothStep(float from, float to, float t);
// t wrapped into [0, length]; 0 when length <= 0.
float Repeat(float t, float length);
// t bounced between 0 and length; 0 when length <= 0.
float PingPong(float t, float length);
// Shortest difference target - current in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
// Lerp along the shortest way round; t clamped to [0, 1].
float LerpAngle(float a, float b, float t);
// 1 for values >= 0, else -1.
float Sign(float value);

// --- Vectors ---------------------------------------------------------------

// Unit vector, or zero when the length is below 1e-5.
Vector2 Normalize(const Vector2& v);
Vector3 Normalize(const Vector3& v);
// Component-wise float Approximately.
bool Approximately(const Vector2& a, const Vector2& b);
bool Approximately(const Vector3& a, const Vector3& b);
bool Approximately(const Vector4& a, const Vector4& b);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 Cross(const Vector3& a, const Vector3& b);
float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
// Projection onto the line of onNormal; zero when onNormal is (near) zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// Mirrors direction off the plane of the (unit) normal.
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
// v shortened to maxLength when longer.
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 Scale(const Vector3& a, const Vector3& b);
// Unsigned angle in degrees, in [0, 180]; 0 when either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
// Angle with the sign of the turn about axis (clockwise seen along axis is +).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// --- Rotations -------------------------------------------------------------

// From Euler degrees, applied z first, then x, then y: q = qy * qx * qz.
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
// Inverse of Euler: degrees each in [0, 360), x read from [-90, 90]. At
// x = +-90 only y - z (or y + z) is fixed; z is then given as 0.
Vector3 EulerAngles(const Quaternion& q);
// Rotation of degrees about axis (normalised here); identity for a zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Turns +z onto forward and +y towards up; identity for a zero forward. When
// up is parallel to forward, the shortest turn of +z onto forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0.0f, 1.0f, 0.0f));
// Shortest rotation turning from's direction onto to's; identity for zeros.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Angle in degrees between two rotations, in [0, 180].
float Angle(const Quaternion& a, const Quaternion& b);
// Spherical interpolation along the shortest way; t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation along the shortest way; t clamped to [0, 1].
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Turns from towards to by at most maxDegrees (never past to).
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Inverse(const Quaternion& q);
// q * v.
Vector3 Rotate(const Quaternion& q, const Vector3& v);
Vector3 Forward(const Quaternion& q);
Vector3 Up(const Quaternion& q);
Vector3 Right(const Quaternion& q);

}  // namespace math
}  // namespace engine
