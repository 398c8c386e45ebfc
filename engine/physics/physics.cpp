/*
 * Forwards the static physics interface to the one PhysicsWorld, which holds the settings, the
 * ignore tables and the colliders. The work done here is at the edges: picking the default ray
 * mask, cutting hit lists down to what the caller asked for, and turning overlap arguments into
 * Bullet shapes that are valid to test with.
 */
#include "engine/physics/physics.h"

#include "engine/physics/internal/bullet_convert.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/layer_mask.h"

namespace engine {

namespace {
detail::PhysicsWorld& World() { return detail::PhysicsWorld::Get(); }
}  // namespace

// Looked up by name at each call, and again whenever a query omits its mask, so renaming layers
// changes the default. With the default names the layer is 7 and the result is ~128, every bit but
// bit 7. If no layer has the name, nothing is left out.
int Physics::DefaultRaycastLayers() {
    const int ignored = LayerMask::NameToLayer("Ignore Raycast");
    return ignored < 0 ? AllLayers : ~static_cast<int>(1u << ignored);
}

Vector3 Physics::GetGravity() { return World().GetGravity(); }
void Physics::SetGravity(const Vector3& gravity) { World().SetGravity(gravity); }
int Physics::GetDefaultSolverIterations() { return World().GetSolverIterations(); }
void Physics::SetDefaultSolverIterations(int iterations) { World().SetSolverIterations(iterations); }
int Physics::GetDefaultSolverVelocityIterations() { return World().GetSolverVelocityIterations(); }
void Physics::SetDefaultSolverVelocityIterations(int iterations) { World().SetSolverVelocityIterations(iterations); }

Physics::Settings Physics::GetSettings() {
    return Settings{GetGravity(), GetDefaultSolverIterations(), GetDefaultSolverVelocityIterations()};
}

// Goes through the public setters, so a record is subject to the same limits as single calls. One
// taken with GetSettings can be passed back as it is.
void Physics::SetSettings(const Settings& settings) {
    SetGravity(settings.gravity);
    SetDefaultSolverIterations(settings.defaultSolverIterations);
    SetDefaultSolverVelocityIterations(settings.defaultSolverVelocityIterations);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return World().GetIgnoreLayerCollision(layer1, layer2); }
void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    World().IgnoreCollision(collider1, collider2, ignore);
}
bool Physics::GetIgnoreCollision(Collider* collider1, Collider* collider2) {
    return World().GetIgnoreCollision(collider1, collider2);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    World().RaycastHits(origin, direction, maxDistance, layerMask, triggers, false, hits);
    // On a miss the caller's hit keeps its former contents, so only the return value tells whether
    // it is meaningful.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    World().RaycastHits(ray.origin, ray.direction, maxDistance, layerMask, triggers, true, hits);
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    World().RaycastHits(ray.origin, ray.direction, maxDistance, layerMask, triggers, true, hits);
    // The full list is gathered first and then cut to the buffer: five hits and room for three
    // copy the first three and return 3. Entries past the returned count are not touched.
    const size_t n = std::min(hits.size(), results.size());
    for (size_t i = 0; i < n; ++i) results[i] = hits[i];
    return static_cast<int>(n);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return World().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, hit);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // Written as a negated comparison so that NaN is turned away along with negative radii. Zero
    // passes and acts as a point test.
    if (!(radius >= 0.0f)) return {};
    // The radius is raised to at least 1e-5 so the sphere never degenerates to zero size. The
    // shape lives on the stack, for the length of this query only.
    btSphereShape sphere(std::max(radius, 1e-5f));
    return World().Overlap(sphere, btTransform(btQuaternion::getIdentity(), detail::ToBt(position)), layerMask,
                           triggers);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    // Signs are dropped and flat sides get a minimal thickness: half extents (-1, 0, 2) become (1,
    // 0.00001, 2).
    btBoxShape box(detail::ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-5f))));
    // Normalised because a rotation needs a unit quaternion; one that has drifted in length would
    // otherwise distort the box's placement.
    return World().Overlap(box, detail::ToBt(center, glm::normalize(orientation)), layerMask, triggers);
}

void Physics::SyncTransforms() { World().SyncTransforms(); }

}  // namespace engine
