// Ray casts, sweeps and overlaps of the physics world. Bullet's broadphase
// finds the candidate objects; each collider of an object is then tested on
// its own, so a body's colliders keep their own layers and trigger flags.

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_convert.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

namespace {

// Decides whether a query may report a collider. The layer picks one bit of the mask: layer 3
// passes with mask 8 and fails with mask 4. The mask is made unsigned so that -1, all layers,
// shifts in zeros.
bool Accepts(const ColliderRecord* rec, int layerMask, QueryTriggerInteraction triggers) {
    if (!rec || !rec->shape) return false;
    if (rec->role != ColliderRole::Static && rec->role != ColliderRole::Solid && rec->role != ColliderRole::Detached)
        return false;
    // Ignore is the one setting that turns triggers away here; with any other value they are
    // reported like solid colliders.
    if (triggers == QueryTriggerInteraction::Ignore && rec->collider->IsTrigger()) return false;
    return ((static_cast<uint32_t>(layerMask) >> rec->layer) & 1u) != 0;
}

// Calls f(collider record, world pose of its shape) for each collider of a
// Bullet object of the world.
template <class F>
void ForEachCollider(const btCollisionObject* obj, F&& f) {
    const auto* tag = static_cast<const ObjectTag*>(obj->getUserPointer());
    if (!tag || !tag->hasShape) return;
    if (tag->single) {
        f(tag->single, obj->getWorldTransform());
        return;
    }
    const BodyRecord* b = tag->body;
    const btCompoundShape* compound = b ? b->compound.get() : nullptr;
    if (!compound) return;
    // solids[i] is taken to be the owner of compound child i. The smaller of the two counts keeps
    // the loop inside both lists.
    const int n = std::min(compound->getNumChildShapes(), static_cast<int>(b->solids.size()));
    // A child's pose is relative to its body: with an unrotated body at (10, 0, 0) and a child at
    // (0, 2, 0), the shape is tested at (10, 2, 0).
    for (int i = 0; i < n; ++i) f(b->solids[static_cast<size_t>(i)], obj->getWorldTransform() * compound->getChildTransform(i));
}

// A hit before it becomes a RaycastHit. fraction is the part of the cast length travelled, from 0
// to 1, and a null rec means nothing was hit.
struct RawHit {
    ColliderRecord* rec = nullptr;
    btScalar fraction = 1.0f;
    btVector3 normal{0, 0, 0};
};

// Equal fractions are settled by the order in which the records were created, so the result does
// not depend on the order in which the broadphase visits objects.
bool Before(const RawHit& a, const RawHit& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.rec->order < b.rec->order;
}

// The length of the ray inside the world's bounds (and maxDistance); false
// when the ray misses them.
bool ClipRay(btBroadphaseInterface* broadphase, const Vector3& origin, const Vector3& dir, float maxDistance,
             float& length) {
    btVector3 lo, hi;
    broadphase->getBroadphaseAabb(lo, hi);
    // The margin keeps surfaces that lie right on the bounds, and worlds that are flat along an
    // axis, inside the clipped ray.
    lo -= btVector3(1, 1, 1);
    hi += btVector3(1, 1, 1);
    // The interval starts at the origin, so bounds lying wholly behind it leave nothing and the
    // ray misses.
    float t0 = 0.0f, t1 = maxDistance;
    for (int k = 0; k < 3; ++k) {
        // A ray parallel to these two planes cannot be divided by its direction; it is between
        // them for its whole length or not at all.
        if (std::fabs(dir[k]) < 1e-12f) {
            if (origin[k] < lo[k] || origin[k] > hi[k]) return false;
            continue;
        }
        float ta = (lo[k] - origin[k]) / dir[k];
        float tb = (hi[k] - origin[k]) / dir[k];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    // Measured from the origin, not from where the ray enters. From x = -10 along +x, with widened
    // bounds from -5 to 5 and a maxDistance of 100, the interval is 5 to 15 and length is 15.
    length = t1;
    // An infinite maxDistance is fine as long as some axis has cut it down to a finite length,
    // which the cast needs for its end point.
    return std::isfinite(t1) && t1 > 0.0f;
}

// Keeps the closest hit of a ray or sweep against one collider's shape.
template <class Callback, class Result>
struct ClosestLeaf : Callback {
    // Pose of the tested shape, set before the test; it turns normals that Bullet reports in the
    // shape's own space into world space.
    btTransform shapeXf;
    btScalar fraction = 1.0f;
    btVector3 normal{0, 0, 0};
    bool hit = false;
    btScalar addSingleResult(Result& r, bool normalInWorldSpace) override {
        // fraction starts at 1, so the equality lets a hit at the very end of the cast count.
        if (r.m_hitFraction <= fraction) {
            fraction = r.m_hitFraction;
            normal = normalInWorldSpace ? r.m_hitNormalLocal : shapeXf.getBasis() * r.m_hitNormalLocal;
            hit = true;
        }
        // Bullet reads this to skip whatever lies farther away than the hit already found.
        this->m_closestHitFraction = fraction;
        return fraction;
    }
};

using LeafRay = ClosestLeaf<btCollisionWorld::RayResultCallback, btCollisionWorld::LocalRayResult>;
using LeafSweep = ClosestLeaf<btCollisionWorld::ConvexResultCallback, btCollisionWorld::LocalConvexResult>;

// Does its work inside needsCollision, which Bullet calls for the objects whose bounds the ray
// meets. Testing there, collider by collider, tells which child of a compound was hit. As that
// method is const, the results go out through the hits pointer.
struct RayQuery : btCollisionWorld::RayResultCallback {
    btTransform from, to;
    int mask = 0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    bool all = false;
    std::vector<RawHit>* hits = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        ForEachCollider(obj, [&](ColliderRecord* rec, const btTransform& xf) {
            if (!Accepts(rec, mask, triggers)) return;
            LeafRay leaf;
            leaf.shapeXf = xf;
            // Selects Bullet's GJK cast for convex shapes. The back-face filter stays off, so a
            // mesh can be hit from either side of its triangles.
            leaf.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            // Passes the collider's own shape and pose in place of the object's, which for a body
            // may be the whole compound.
            btCollisionWorld::rayTestSingle(from, to, obj, rec->shape.get(), xf, leaf);
            if (!leaf.hit) return;
            const RawHit h{rec, leaf.fraction, leaf.normal};
            // With all set, each collider hit adds an entry; otherwise the vector holds at most
            // one, replaced when a closer hit turns up.
            if (all || hits->empty())
                hits->push_back(h);
            else if (Before(h, hits->front()))
                hits->front() = h;
        });
        return false;  // tested above
    }
    // Required by the base class, but not reached through rayTest, since needsCollision returns
    // false.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult&, bool) override { return 1.0f; }
};

// The counterpart of RayQuery for a moving convex shape. It keeps the closest hit alone, and best
// must point to a RawHit that outlives the sweep.
struct SweepQuery : btCollisionWorld::ConvexResultCallback {
    const btConvexShape* cast = nullptr;
    btTransform from, to;
    int mask = 0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
    RawHit* best = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        ForEachCollider(obj, [&](ColliderRecord* rec, const btTransform& xf) {
            if (!Accepts(rec, mask, triggers)) return;
            LeafSweep leaf;
            leaf.shapeXf = xf;
            btCollisionWorld::objectQuerySingle(cast, from, to, obj, rec->shape.get(), xf, leaf, 0.0f);
            if (!leaf.hit) return;
            const RawHit h{rec, leaf.fraction, leaf.normal};
            if (!best->rec || Before(h, *best)) *best = h;
        });
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override { return 1.0f; }
};

// Point and distance come from the caller. For a collider attached to a body, transform is the
// body's, while collider still names the part that was hit.
RaycastHit MakeHit(const RawHit& raw, const Vector3& point, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = math::Normalize(FromBt(raw.normal));
    hit.distance = distance;
    Collider* c = raw.rec->collider;
    Rigidbody* body = raw.rec->body ? raw.rec->body->rb : nullptr;
    hit.collider = c;
    hit.rigidbody = body;
    hit.transform = body ? body->GetTransform() : c->GetTransform();
    return hit;
}

}  // namespace

// Fills out with the hits sorted from near to far: one at most when all is false, otherwise one
// per collider hit. Earlier contents of out are dropped even if the query ends early.
void PhysicsWorld::RaycastHits(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                               QueryTriggerInteraction triggers, bool all, std::vector<RaycastHit>& out) {
    out.clear();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (!bullet_ || colliders_.empty() || !(maxDistance > 0.0f)) return;
    const Vector3 dir = math::Normalize(direction);
    if (dir == Vector3(0.0f)) return;
    // Has to come before ClipRay, because both the bounds and the cast read the state of the
    // Bullet world.
    SyncTransforms();
    float length = 0.0f;
    if (!ClipRay(&bullet_->broadphase, origin, dir, maxDistance, length)) return;
    const Vector3 end = origin + dir * length;

    std::vector<RawHit> raw;
    RayQuery query;
    query.from = btTransform(btQuaternion::getIdentity(), ToBt(origin));
    query.to = btTransform(btQuaternion::getIdentity(), ToBt(end));
    query.mask = layerMask;
    query.triggers = triggers;
    query.all = all;
    query.hits = &raw;
    bullet_->world.rayTest(ToBt(origin), ToBt(end), query);
    std::sort(raw.begin(), raw.end(), Before);
    out.reserve(raw.size());
    for (const RawHit& h : raw) {
        // Fractions refer to the clipped length, not to maxDistance: with a length of 15, a
        // fraction of 0.2 is a distance of 3.
        const float distance = h.fraction * length;
        out.push_back(MakeHit(h, origin + dir * distance, distance));
    }
}

// Sweeps a ball and reports the closest collider. On a miss it returns false and leaves hit as it
// was.
bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) {
    if (!bullet_ || colliders_.empty() || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
    const Vector3 dir = math::Normalize(direction);
    if (dir == Vector3(0.0f)) return false;
    SyncTransforms();
    float length = 0.0f;
    if (!ClipRay(&bullet_->broadphase, origin, dir, maxDistance, length)) return false;
    // The clip holds the centre; let the ball reach the bounds' far side.
    if (!std::isfinite(maxDistance) || length < maxDistance) length += radius;
    // The added radius must not carry the ball beyond what the caller asked for: with a
    // maxDistance of 10, a clipped length of 8 and a radius of 3, the sum of 11 is cut back to 10.
    if (std::isfinite(maxDistance)) length = std::min(length, maxDistance);

    btSphereShape sphere(radius);
    RawHit best;
    SweepQuery query;
    query.cast = &sphere;
    query.from = btTransform(btQuaternion::getIdentity(), ToBt(origin));
    query.to = btTransform(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    query.mask = layerMask;
    query.triggers = triggers;
    query.best = &best;
    bullet_->world.convexSweepTest(&sphere, query.from, query.to, query, 0.0f);
    if (!best.rec) return false;
    const float distance = best.fraction * length;
    const Vector3 centre = origin + dir * distance;
    hit = MakeHit(best, centre, distance);
    // MakeHit was given the ball's centre. The contact lies one radius back along the normal: a
    // centre at (0, 1, 0), a radius of 1 and an upward normal give (0, 0, 0).
    hit.point = centre - hit.normal * radius;
    return true;
}

// Returns the colliders touching the shape at this pose, one entry for each, in the order their
// records were created.
std::vector<Collider*> PhysicsWorld::Overlap(const btConvexShape& shape, const btTransform& pose, int layerMask,
                                             QueryTriggerInteraction triggers) {
    std::vector<Collider*> result;
    if (!bullet_ || colliders_.empty()) return result;
    SyncTransforms();
    // The probe stays a local object and is not added to the world, so other queries and the
    // simulation do not see it.
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    // A fresh number per query. A record carrying it has already been found, which removes
    // duplicates without a search when one collider yields several contact points.
    const uint32_t stamp = ++queryStamp_;

    struct Collect : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        int mask = 0;
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
        uint32_t stamp = 0;
        std::vector<ColliderRecord*> found;

        // Checks just that the object is one of ours and has a shape. Layers and trigger flags
        // wait until addSingleResult, as the colliders of one body may differ in them.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const auto* tag = static_cast<const ObjectTag*>(obj->getUserPointer());
            return tag && tag->hasShape;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // Bullet also reports points that are close but still apart; a positive distance is
            // such a gap.
            if (cp.getDistance() > 0.0f) return 0.0f;
            // Bullet may pass the probe as either of the two objects, so the other one is picked
            // by comparison.
            const btCollisionObjectWrapper* w = w0->getCollisionObject() == probe ? w1 : w0;
            auto* rec = static_cast<ColliderRecord*>(w->getCollisionShape()->getUserPointer());
            if (!rec) {
                // A triangle of a mesh: the object has that one collider.
                const auto* tag = static_cast<const ObjectTag*>(w->getCollisionObject()->getUserPointer());
                rec = tag ? tag->single : nullptr;
            }
            if (!rec || rec->queryStamp == stamp || !Accepts(rec, mask, triggers)) return 0.0f;
            rec->queryStamp = stamp;
            found.push_back(rec);
            return 0.0f;
        }
    } collect;
    collect.probe = &probe;
    collect.mask = layerMask;
    collect.triggers = triggers;
    collect.stamp = stamp;
    bullet_->world.contactTest(&probe, collect);
    std::sort(collect.found.begin(), collect.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
    result.reserve(collect.found.size());
    for (ColliderRecord* rec : collect.found) result.push_back(rec->collider);
    return result;
}

}  // namespace engine::detail
