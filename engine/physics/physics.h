#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/math.h"

namespace engine {

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

// What a ray or a sweep hit.
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // surface normal at the point, facing the ray
    float distance = 0.0f;  // from the origin along the ray
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's body, none when static
    Ref<Transform> transform;  // the body's transform, else the collider's
};

// The physics world's settings and queries. Queries see the colliders
// enabled so far and the transforms as they are now.
class Physics {
public:
    static constexpr int AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Every layer but "Ignore Raycast".
    static int DefaultRaycastLayers();

    // Default (0, -9.81, 0). Reset with the engine.
    static Vector3 GetGravity();
    static void SetGravity(const Vector3& gravity);
    // The contact solver's iteration count (default 6, at least 1).
    static int GetDefaultSolverIterations();
    static void SetDefaultSolverIterations(int iterations);
    // Kept for settings records; the solver runs one combined pass, so this
    // count is stored (default 1, at least 1) but does not change results.
    static int GetDefaultSolverVelocityIterations();
    static void SetDefaultSolverVelocityIterations(int iterations);

    // Gravity and both solver counts as one record, so a scene can save the
    // world's settings, run on its own and put them back.
    struct Settings {
        Vector3 gravity{0.0f, -9.81f, 0.0f};
        int defaultSolverIterations = 6;
        int defaultSolverVelocityIterations = 1;
    };
    static Settings GetSettings();
    // Each count through its setter, so counts below 1 are raised to 1.
    static void SetSettings(const Settings& settings);

    // The layer collision table, both ways; layers 0..31. Reset with the engine.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Two colliders that pass through each other, both ways, until undone
    // or one of them is destroyed.
    static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
    static bool GetIgnoreCollision(Collider* collider1, Collider* collider2);

    // The nearest hit along the ray within maxDistance on the mask.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // One hit per collider met, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The nearest hits, as many as fit the buffer; returns how many.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Infinity,
                               int layerMask = DefaultRaycastLayers(),
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // The nearest hit of a ball of radius swept along the ray.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers(),
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // Colliders touching or inside the ball or the oriented box. Triangle
    // meshes count only where their surface is met.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                                             int layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // Brings transform changes made by code into the world now (queries and
    // steps do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
