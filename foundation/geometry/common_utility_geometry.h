#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/math.h"
#include "foundation/values/time_span.h"

namespace engine {
class GameObject;
class Transform;
class Mesh;
class Rigidbody;
}  // namespace engine

namespace kitchen {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// One contact of a 2D collision: where it touched and the surface normal.
struct ContactPoint2D {
    Vector2 point{0.0f};
    Vector2 normal{0.0f};
};

// The scene-object, geometry, ballistics and steering half of the game's
// static toolbox. CommonUtility (foundation/utilities/common_utility.h)
// derives from it; call these through CommonUtility. Angles are in degrees
// everywhere.
class CommonUtilityGeometry {
public:
    CommonUtilityGeometry() = delete;

    // Gains of one PD controller axis.
    struct FreqDamp {
        float frequency = 0.0f;
        float damping = 0.0f;
        FreqDamp() = default;
        FreqDamp(float frequencyValue, float dampingValue)
            : frequency(frequencyValue), damping(dampingValue) {}
    };

    enum class LineSide { ON = 0, LEFT = 1, RIGHT = 2 };

    struct Line {
        Vector2 p1{0.0f};
        Vector2 p2{0.0f};
        Line() = default;
        Line(const Vector2& first, const Vector2& second) : p1(first), p2(second) {}
    };

    // --- Scene, text and vectors ------------------------------------------

    // Touches the object's own flag only when it differs, so no enable or
    // disable handler runs for nothing. A missing object is left alone.
    static void SetObjectActive(engine::GameObject* gameObject, bool active);
    // The transform takes the camera's orientation.
    static void BillboardRotation(engine::Transform* transform, const engine::Transform* camera);
    // Debug drawing; nothing is drawn in builds.
    static void DrawCircle(const Vector3& center, float radius);
    static void Clear(std::string& builder);
    // "m:ss" (minutes only when above 0) with showMinutes, else "<seconds>s"
    // counting the minutes in; hours and days are never shown.
    static std::string GetTimeString(TimeSpan duration, bool showMinutes);
    static bool CheckIsNaN(const Vector3& v);
    static bool IsEven(int value);
    static Vector3 ScaleVector(const Vector3& v, const Vector3& other);
    static Vector3 ScaleVector(const Vector3& v, float x, float y, float z);
    static Vector4 ToVector4(const Color& color);
    static Color ToColor(const Vector4& v);

    // An exact multiple moves up by a whole step (10 and 5 give 15). A step
    // of 0 gives 0.
    static int RoundUp(int toRound, int roundCoeff);
    // Truncates toward zero to a multiple of the step; a step of 0 gives 0.
    static int RoundDown(int toRound, int roundCoeff);
    // Float forms with the same rules; a step of 0 gives 0.
    static float RoundUp(float toRound, float roundCoeff);
    static float RoundDown(float toRound, float roundCoeff);

    static Vector2 Clamp(const Vector2& point, const Vector2& min, const Vector2& max);
    static Vector3 Clamp(const Vector3& point, const Vector3& min, const Vector3& max);
    static float Cross(const Vector2& a, const Vector2& b);
    static float Dot(const Vector2& a, const Vector2& b);
    // Signed turn from a to b, in (-180, 180].
    static float Angle(const Vector2& a, const Vector2& b);
    // atan2 of the summed cross components over the dot product, in [0, 360).
    static float Angle(const Vector3& a, const Vector3& b);
    // Unsigned angle; a zero vector gives 90.
    static float AngleAbs(const Vector2& a, const Vector2& b);
    // point is an offset from anchor; the 3D form keeps the anchor's z.
    static Vector2 Rotate2D(const Vector2& anchor, const Vector2& point, float angle);
    static Vector3 Rotate2D(const Vector3& anchor, const Vector3& point, float angle);
    static Vector2 GetAverageContactPoint(const std::vector<ContactPoint2D>& contacts);
    static Vector2 GetAverageNormal(const std::vector<ContactPoint2D>& contacts);

    // --- Containment, intersection and polygons ----------------------------

    static bool IsPointInsideCircle(const Vector2& center, float radius, const Vector2& point);
    static bool IsPointInsideSphere(const Vector3& center, float radius, const Vector3& point);
    // Counter-clockwise triangles only (x right, y up); edges count as inside.
    static bool IsPointInsideTriangle(const Vector2& a, const Vector2& b, const Vector2& c,
                                      const Vector2& point);
    // Tests the x and y of each triangle, taken in reverse index order.
    static bool IsPointInsideMesh2D(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                    const Vector2& point);
    // The point is in the mesh's own space.
    static bool IsPointInsideConvexMesh(const std::vector<Vector3>& vertices,
                                        const std::vector<int>& triangles, const Vector3& point);
    static bool IsPointInsideConvexMesh(const engine::Mesh& mesh, const Vector3& point);
    // Casts the six axis lines through the point; hits holds one (t, u, v)
    // per line that met the surface, and the answer is whether all six did.
    static bool IsPointInsideMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                  const Vector3& point, float rayLength, std::vector<Vector3>& hits);
    static bool IsPointInsideMesh(const engine::Mesh& mesh, const Vector3& point, float rayLength,
                                  std::vector<Vector3>& hits);
    static bool IsPointInsideSector2D(const Vector2& point, const Vector2& center, const Vector2& direction,
                                      float sectorAngle, float radius, float minRadius);
    static bool IsPointInsideSector3D(const Vector3& point, const Vector3& center, const Vector3& direction,
                                      float sectorAngle, float radius, float minRadius);
    // The whole line through start and end against the triangle; result is
    // (line parameter, weight of vert1, weight of vert2).
    static bool IntersectLineTriangle(const Vector3& startLine, const Vector3& endLine, const Vector3& vert0,
                                      const Vector3& vert1, const Vector3& vert2, Vector3& result);
    static bool IntersectionLineAndLineSegment(const Vector2& lineStart, const Vector2& lineEnd,
                                               const Vector2& segmentStart, const Vector2& segmentEnd,
                                               Vector2& point);
    static bool IntersectionLineSegmentAndLineSegment(const Vector2& start1, const Vector2& end1,
                                                      const Vector2& start2, const Vector2& end2,
                                                      Vector2& point);
    static Vector2 Center(const Vector2& a, const Vector2& b, const Vector2& c);
    // Signed; positive for counter-clockwise contours.
    static float PolyArea(const std::vector<Vector2>& contour);
    static LineSide GetSideOfLine(const Line& line, const Vector2& point);

    // --- Ballistics --------------------------------------------------------

    // False with a zero velocity when no throw at that angle reaches the
    // target (also straight above or below the fire position).
    static bool TryCalculateParabolaFromAngle(const Vector3& firePosition, const Vector3& targetPosition,
                                              float launchAngle, float gravity, Vector3& velocity);
    static float CalculateParabolaFlightTime(const Vector3& firePosition, const Vector3& targetPosition,
                                             float launchSpeed, float fireAngle, float gravity);
    static float CalculateParabolaFlightTime(const Vector3& firePosition, const Vector3& targetPosition,
                                             float launchSpeed, float acceleration);
    static Vector3 CalculateLinearLeadingTargetPoint(const Vector3& firePosition,
                                                     const Vector3& targetPosition,
                                                     const Vector3& targetVelocity, float launchSpeed,
                                                     float acceleration, int precision);
    // Roots of a x^2 + b x + c, the + root first; none for a negative
    // discriminant.
    static std::optional<std::array<float, 2>> GetSolutions(float a, float b, float c);

    // --- Physics steering (call from the fixed step) -----------------------

    static void MovePDControllerBody(const Vector3& desiredPosition, const Vector3& desiredVelocity,
                                     float frequency, float damping, engine::Rigidbody& body);
    static void RotatePDControllerBody(const Quaternion& desiredRotation, float frequency, float damping,
                                       engine::Rigidbody& body);
    static void RotatePDControllerBody(engine::Rigidbody& body, const Quaternion& desiredRotation,
                                       FreqDamp roll, FreqDamp yaw, FreqDamp pitch);
    static void RotatePDControllerBody(const Quaternion& desiredRotation, float frequency, float damping,
                                       engine::Rigidbody& body, const Quaternion& previousRotation);
    static void RotatePDControllerBody(const Quaternion& desiredRotation, const Vector3& position,
                                       float frequency, float damping, engine::Rigidbody& body);
    // A torque made of two opposite forces about the given point.
    static void AddTorqueAtPosition(engine::Rigidbody& body, const Vector3& torque, const Vector3& position);

    // current or -current, whichever lies nearer previous.
    static Quaternion avoidJumps(const Quaternion& current, const Quaternion& previous);
    // vector1 becomes unit length; vector2 becomes the unit vector
    // perpendicular to it in the plane of both (some perpendicular when they
    // are parallel).
    static void OrthoNormalize(Vector3& vector1, Vector3& vector2);
    static Vector3 OrthoNormalize(const Vector3& vector1, const Vector3& vector2);

    // The vector over its length when the length is above 0.00001, else zero.
    static Vector2 Normalized(const Vector2& v);
    static Vector3 Normalized(const Vector3& v);
};

}  // namespace kitchen
