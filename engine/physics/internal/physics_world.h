#pragma once
// The physics world behind Rigidbody, the colliders and Physics: one Bullet
// dynamics world stepped in the engine's fixed step. Set-up, settings and
// the step are in physics_world.cpp; the records, building, syncing,
// contacts and queries each have their own file.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/component.h"
#include "engine/core/subsystem.h"
#include "engine/physics/internal/pair_index.h"
#include "engine/physics/internal/world_records.h"
#include "engine/util/math.h"

namespace engine {

class Collider;
class PhysicsEventReceiver;
class Rigidbody;
struct RaycastHit;
enum class QueryTriggerInteraction;

namespace detail {

class PhysicsWorld final : public Subsystem {
public:
    static PhysicsWorld& Get();

    // Component lifecycle.
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ColliderDestroyed(Collider* c);
    void ColliderShapeChanged(Collider* c);
    void ColliderTriggerChanged(Collider* c);
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    // Kinematic flag or centre of mass: the body is rebuilt.
    void BodyRebuildNeeded(Rigidbody* rb);
    // Mass, drag, gravity switch, constraints: changed in place.
    void BodyPropertiesChanged(Rigidbody* rb);

    // The body's record with its Bullet body built, or none.
    BodyRecord* BuiltBody(const Rigidbody* rb);
    ColliderRecord* BuiltCollider(const Collider* c);
    // The nearest enabled body on the collider's object or a parent.
    static Rigidbody* FindAttachedBody(const Collider* c);

    // Applies pending structure changes.
    void Flush();
    // Structure and transform changes made by code, without stepping.
    void SyncTransforms();
    // One fixed step of dt seconds, events included.
    void Step(float dt);

    Vector3 GetGravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    int GetSolverIterations() const { return solverIterations_; }
    void SetSolverIterations(int n);
    int GetSolverVelocityIterations() const { return solverVelocityIterations_; }
    void SetSolverVelocityIterations(int n);
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    void IgnoreCollision(Collider* a, Collider* b, bool ignore);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

    // Queries (world_queries.cpp).
    void RaycastHits(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                     QueryTriggerInteraction triggers, bool all, std::vector<RaycastHit>& out);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, RaycastHit& hit);
    std::vector<Collider*> Overlap(const btConvexShape& shape, const btTransform& pose, int layerMask,
                                   QueryTriggerInteraction triggers);

    // Filter bits kept in each Bullet object's user index, so the test of
    // every pair at every step reads only what Bullet has loaded already.
    static constexpr int kLayerBits = 31;
    static constexpr int kTriggerBit = 1 << 5;
    static constexpr int kDynamicBit = 1 << 6;
    static constexpr int kSingleBit = 1 << 7;   // one collider: its layer is in the bits
    static constexpr int kIgnoresBit = 1 << 8;  // that collider has pairwise ignores
    static int FilterBits(const ObjectTag& tag);

    // Whether two Bullet objects of the world may touch now.
    bool AllowObjects(const btCollisionObject& a, const btCollisionObject& b) const {
        const int fa = a.getUserIndex(), fb = b.getUserIndex();
        // Solid contacts need a dynamic body; triggers any body (the
        // broadphase already dropped pairs without one).
        if (!((fa | fb) & (kTriggerBit | kDynamicBit))) return false;
        if (!(fa & fb & kSingleBit)) return true;  // a compound filters its shapes one by one
        if (!((layerCollides_[fa & kLayerBits] >> (fb & kLayerBits)) & 1u)) return false;
        if (!(fa & fb & kIgnoresBit)) return true;
        const auto* ta = static_cast<const ObjectTag*>(a.getUserPointer());
        const auto* tb = static_cast<const ObjectTag*>(b.getUserPointer());
        return !GetIgnoreCollision(ta->single->collider, tb->single->collider);
    }
    bool CollidersInteract(const ColliderRecord& a, const ColliderRecord& b) const {
        if (!((layerCollides_[a.layer] >> b.layer) & 1u)) return false;
        return !(a.hasIgnores && b.hasIgnores) || !GetIgnoreCollision(a.collider, b.collider);
    }

    btDiscreteDynamicsWorld& Bullet() { return bullet_->world; }

    void OnFixedStep(const FrameTimes& now) override;
    void OnReset() override;

private:
    struct BulletState {
        btDefaultCollisionConfiguration config;
        btCollisionDispatcher dispatcher{&config};
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    };
    struct OverlapFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };
    // Two colliders in contact during a step.
    struct PairRecord {
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        uint64_t key = 0;
        bool trigger = false;
        bool alive = true;
        bool stay = false;  // touched at the step before too
        bool seen = false;  // found again at the next step
        int firstContact = -1;
        Vector3 impulseOnA{0.0f};
    };
    struct ContactRecord {
        Vector3 pointOnA{0.0f}, pointOnB{0.0f}, normalOnB{0.0f};
        float distance = 0.0f;
        int next = -1;
    };
    enum class EventKind { Enter, Stay, Exit };

    PhysicsWorld();
    void CreateBullet();
    void DestroyBullet();
    void ResetSettings();

    // Records (world_records.cpp).
    ColliderRecord* RecordOf(const Collider* c) const;
    BodyRecord* RecordOf(const Rigidbody* rb) const;
    uint32_t AllocSlot();
    void KillPairsOf(const ColliderRecord* rec);
    void DetachCollider(ColliderRecord* rec);
    void RemoveBodyFromWorld(BodyRecord* b);
    void RemoveOwnObject(ColliderRecord* rec);
    btCollisionObject* ObjectOf(const ColliderRecord* rec) const;
    void CleanPairsOf(const ColliderRecord* rec);
    void CleanAllPairs();
    void RefreshIgnoreFlag(ColliderRecord* rec);
    void RefreshFilterBits(const ColliderRecord* rec);

    // Building (world_building.cpp).
    void Reattach(ColliderRecord* rec);
    void RebuildShape(ColliderRecord* rec);
    void RebuildBody(BodyRecord* b);
    void RebuildOwnObject(ColliderRecord* rec);
    void ApplyBodyProperties(BodyRecord* b);
    void ComputeRelative(ColliderRecord* rec, const BodyRecord* b);

    // Syncing (world_syncing.cpp).
    void DetectChanges();
    void SyncIn(bool stepping);
    void Teleport(BodyRecord* b, const Vector3& pos, const Quaternion& rot);
    void WakeBodiesIn(const btVector3& lo, const btVector3& hi);
    // A kinematic object about to be placed at xf: it wakes, and so does what
    // lies where it was or goes.
    void StirAlong(btCollisionObject& obj, const btTransform& xf, bool& stirred);
    void WriteBack();
    void PlaceFollowers();
    void SettleStill();

    // Contacts and events (world_contacts.cpp).
    void UpdateContacts();
    void Dispatch();
    void Deliver(PairRecord& p, EventKind kind);

    std::unique_ptr<BulletState> bullet_;
    OverlapFilter filter_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<uint32_t> freeSlots_;
    uint32_t nextSlot_ = 0;
    uint64_t nextOrder_ = 0;
    bool dirty_ = false;
    float dampingDt_ = 0.0f;
    uint32_t queryStamp_ = 0;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    int solverIterations_ = 6;
    int solverVelocityIterations_ = 1;
    uint32_t layerCollides_[32] = {};
    std::map<int64_t, std::vector<int64_t>> ignores_;  // instance id -> ids ignored

    std::vector<PairRecord> pairs_, previousPairs_;
    PairIndex pairIndex_, previousIndex_;
    std::vector<ContactRecord> contacts_;
    std::vector<int> exits_;
    std::vector<std::pair<Ref<Component>, PhysicsEventReceiver*>> receivers_;
};

}  // namespace detail
}  // namespace engine
