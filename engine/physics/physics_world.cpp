/*
 * Keeps a Bullet world in step with the scene's colliders and rigid bodies, and turns the contacts
 * Bullet finds into enter, stay and exit events. Component changes mostly set dirty flags on
 * records, and Flush later builds Bullet shapes and bodies from them. Step flushes, looks for
 * scene changes, flushes again, copies poses in, steps Bullet once, writes poses back, then works
 * out contacts and raises events. SyncTransforms does the first part of that without stepping.
 * Bullet objects and pair lists hold raw pointers to the records, so a record must leave both
 * before it is freed.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_event_receiver.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/log.h"

namespace engine::detail {

namespace {

// A solid pair touches while a contact lies within this distance; Bullet
// keeps contacts a little apart, and resting ones hover around zero.
constexpr float kTouchDistance = 0.005f;
// Velocities below these for two seconds let a body fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
constexpr float kRelativeTolerance = 1e-4f;

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// Orders the two slots first, so (7, 3) and (3, 7) both give 3 in the high half and 7 in the low
// half. UpdateContacts relies on this, because Bullet may report the same two colliders either way
// round.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

// Spreads all 64 bits of a pair key into the low bits, which PairIndex masks to pick a slot.
// Unmixed, the keys of pairs (1, 5) and (2, 5) would land on the same slot, since they differ in
// the high half alone.
uint64_t Mix(uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// Bullet scales velocity by (1 - d)^dt per step; this d gives 1 / (1 + drag dt).
btScalar DampingFor(float drag, float dt) {
    // Written as negated comparisons so that NaN also gives no damping. With drag 1 and dt 0.02 a
    // step should keep 1 / 1.02 of the velocity; d comes out near 0.628, and (1 - 0.628)^0.02 is
    // again about 0.98.
    if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
    const double d = 1.0 - std::pow(1.0 + static_cast<double>(drag) * dt, -1.0 / dt);
    return static_cast<btScalar>(std::clamp(d, 0.0, 1.0));
}

// For a unit quaternion w alone decides this. The outer sign is dropped because q and -q are the
// same rotation, so w near -1 counts as identity too.
bool IsIdentity(const Quaternion& q) {
    return std::fabs(std::fabs(q.w) - 1.0f) < 1e-6f;
}

bool NearlyEqual(const Vector3& a, const Vector3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(kRelativeTolerance)));
}
bool NearlyEqual(const Quaternion& a, const Quaternion& b) {
    return std::fabs(glm::dot(a, b)) > 1.0f - 1e-7f;
}

// With a zero centre the position is read straight from the transform, with no arithmetic. A lone
// collider on the body's own object then gets a relative position of exactly zero, which the exact
// comparison in RebuildBody needs to use its shape without a compound.
void ColliderPose(const ColliderRecord* rec, Vector3& pos, Quaternion& rot) {
    const Transform* t = rec->collider->GetTransform();
    pos = rec->desc.center == Vector3(0.0f) ? t->GetPosition() : t->TransformPoint(rec->desc.center);
    rot = t->GetRotation();
}

// Finds which collider a contact belongs to. An object with one shape has it in the tag; for a
// compound, the index is Bullet's child number, which matches the position in solids because
// RebuildBody adds the children in that order.
ColliderRecord* ChildCollider(const ObjectTag* tag, int index) {
    if (tag->single) return tag->single;
    if (!tag->body || index < 0 || index >= static_cast<int>(tag->body->solids.size())) return nullptr;
    return tag->body->solids[static_cast<size_t>(index)];
}

// The one world, for Bullet's callbacks.
PhysicsWorld* g_world = nullptr;

// Bullet calls this for each overlapping pair before it looks for contacts. Passing the pair on to
// the default callback creates or updates its contact algorithm; returning early leaves the pair
// without contacts for this step.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!g_world->AllowObjects(*a, *b)) {
        // Drop what an earlier step found, so no stale contact is solved.
        if (pair.m_algorithm) {
            // The algorithm lives in memory handed out by the dispatcher, so it is destroyed by
            // hand and given back there instead of being deleted. The null pointer makes Bullet
            // create a new one if the pair is allowed again.
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Shapes of a body's compound are filtered one by one.
bool ChildShapeFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
    const auto* a = static_cast<const ColliderRecord*>(s0->getUserPointer());
    const auto* b = static_cast<const ColliderRecord*>(s1->getUserPointer());
    // Only shapes made by RebuildShape carry a record. A compound as a whole has none, so it
    // passes here and its children are tested when Bullet gets down to them.
    if (!a || !b) return true;
    return g_world->CollidersInteract(*a, *b);
}

template <class T>
void EraseValue(std::vector<T>& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

}  // namespace

// ---- PairIndex ----

void PairIndex::Clear() {
    // Empties the table without touching its slots: a slot counts as filled only while its stamp
    // equals the current one. When the counter wraps to 0, old stamps could match again, so all of
    // them are wiped and counting restarts at 1.
    count_ = 0;
    if (++stamp_ == 0) {
        for (auto& s : slots_) s.stamp = 0;
        stamp_ = 1;
    }
}

int PairIndex::Find(uint64_t key) const {
    // An empty table would make the mask wrap to all ones and the loop read past the end.
    // Otherwise the probe is sure to stop, as FindOrInsert keeps at least half of the slots free.
    if (slots_.empty()) return -1;
    const size_t mask = slots_.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.stamp != stamp_) return -1;
        if (s.key == key) return s.value;
    }
}

int PairIndex::FindOrInsert(uint64_t key, int value, bool& inserted) {
    // Grows before the table would be more than half full: 64 slots take 32 keys, and the 33rd
    // gives 66 > 64. The first insert gives 2 > 0 and so makes the initial table.
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const size_t mask = slots_.size() - 1;
    for (size_t i = Mix(key) & mask;; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.stamp != stamp_) {
            s = {key, stamp_, value};
            ++count_;
            inserted = true;
            return value;
        }
        if (s.key == key) {
            inserted = false;
            return s.value;
        }
    }
}

// Sizes start at 64 and double, so they stay powers of two, as the mask in Find and FindOrInsert
// requires. Entries are inserted afresh because their place depends on the mask; those with an old
// stamp are dropped. The new table is large enough that the nested FindOrInsert cannot grow it
// again.
void PairIndex::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
    const uint32_t oldStamp = stamp_;
    stamp_ = 1;
    count_ = 0;
    bool inserted = false;
    for (const Slot& s : old)
        if (s.stamp == oldStamp) FindOrInsert(s.key, s.value, inserted);
}

void PairIndex::Swap(PairIndex& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(stamp_, other.stamp_);
    std::swap(count_, other.count_);
}

// ---- filters ----

bool PhysicsWorld::OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const auto* ta = static_cast<const ObjectTag*>(a->getUserPointer());
    const auto* tb = static_cast<const ObjectTag*>(b->getUserPointer());
    if (!ta || !tb) return true;
    // A body without solids still sits in the Bullet world on an empty shape; it must not form
    // pairs.
    if (!ta->hasShape || !tb->hasShape) return false;
    // Nothing happens between two static things, nor inside one body.
    if (!ta->body && !tb->body) return false;
    // Triggers and mesh followers carry their body in the tag, so they never pair with the body
    // they ride on. Two objects without a body were turned away above, which is why a trigger with
    // no body does not notice static colliders.
    return ta->body != tb->body;
}

// ---- set-up ----

PhysicsWorld& PhysicsWorld::Get() {
    // Lives for the whole process: components may outlive any static.
    static PhysicsWorld* world = [] {
        auto* w = new PhysicsWorld();
        Engine::AddSubsystem(w);
        return w;
    }();
    return *world;
}

PhysicsWorld::PhysicsWorld() : Subsystem(0) {
    g_world = this;
    ResetSettings();
    CreateBullet();
}

// Fills in this object's own values without telling Bullet, so CreateBullet has to run afterwards
// to pass them on. In layerCollides_, bit b of entry a says that layers a and b collide; all bits
// set means everything does.
void PhysicsWorld::ResetSettings() {
    gravity_ = Vector3(0.0f, -9.81f, 0.0f);
    solverIterations_ = 6;
    solverVelocityIterations_ = 1;
    for (uint32_t& m : layerCollides_) m = kAllLayers;
    ignores_.clear();
}

void PhysicsWorld::CreateBullet() {
    bullet_ = std::make_unique<BulletState>();
    bullet_->dispatcher.setNearCallback(&NearCallback);
    bullet_->world.getPairCache()->setOverlapFilterCallback(&filter_);
    bullet_->world.setGravity(ToBt(gravity_));
    bullet_->world.getSolverInfo().m_numIterations = solverIterations_;
    // These two callbacks are globals in Bullet, not part of one world. They also receive no user
    // data, which is why the filters reach the world through g_world.
    gCompoundChildShapePairCallback = &ChildShapeFilter;
    gCompoundCompoundChildShapePairCallback = &ChildShapeFilter;
}

void PhysicsWorld::DestroyBullet() {
    // The records own the Bullet objects, so each is taken out while the world still exists.
    // Destroying the world first would leave removal with nothing to call, and Bullet's own
    // clean-up would still have the objects in its list.
    for (auto& rec : colliders_) RemoveOwnObject(rec.get());
    for (auto& b : bodies_) RemoveBodyFromWorld(b.get());
    bullet_.reset();
}

void PhysicsWorld::OnReset() {
    // Every component left with its object; drop what remains and start a
    // fresh Bullet world so the next run repeats this one exactly.
    DestroyBullet();
    colliders_.clear();
    bodies_.clear();
    freeSlots_.clear();
    nextSlot_ = 0;
    nextOrder_ = 0;
    dirty_ = false;
    dampingDt_ = 0.0f;
    // Pairs point at the records freed above, and their keys are built from slots that now restart
    // at 0. Kept entries would match unrelated colliders of the next run.
    pairs_.clear();
    previousPairs_.clear();
    pairIndex_.Clear();
    previousIndex_.Clear();
    contacts_.clear();
    exits_.clear();
    ResetSettings();
    CreateBullet();
}

void PhysicsWorld::OnFixedStep(const FrameTimes& now) { Step(now.fixedDelta); }

// ---- records ----

ColliderRecord* PhysicsWorld::RecordOf(const Collider* c) const { return c ? c->record_.get() : nullptr; }
// Null means the component is not registered. The add functions use this to ignore a second add,
// and the others to ignore calls for something that has already left.
BodyRecord* PhysicsWorld::RecordOf(const Rigidbody* rb) const { return rb ? rb->record_.get() : nullptr; }

// Slots are reused, so a new collider can produce the pair key of a removed one. If slot 3 is
// freed and taken again, its key with slot 5 is the old key; KillPairsOf has marked the old pair
// dead, so the new contact starts with Enter instead of Stay.
uint32_t PhysicsWorld::AllocSlot() {
    if (!freeSlots_.empty()) {
        const uint32_t s = freeSlots_.back();
        freeSlots_.pop_back();
        return s;
    }
    return nextSlot_++;
}

// Caches on the record whether the collider ignores anything at all, and touches the Bullet object
// only when that answer changes.
void PhysicsWorld::RefreshIgnoreFlag(ColliderRecord* rec) {
    auto it = ignores_.find(rec->collider->GetInstanceID());
    const bool has = it != ignores_.end() && !it->second.empty();
    if (has == rec->hasIgnores) return;
    rec->hasIgnores = has;
    RefreshFilterBits(rec);
}

// Packs what a tag says into one integer that is kept as the Bullet object's user index. Layer and
// ignore bits are set only for an object with a single collider, since the children of a compound
// can differ and go through ChildShapeFilter. Whoever changes a field read here must refresh the
// bits as well.
int PhysicsWorld::FilterBits(const ObjectTag& tag) {
    int bits = 0;
    if (tag.trigger) bits |= kTriggerBit;
    if (tag.dynamic) bits |= kDynamicBit;
    if (tag.single) {
        bits |= kSingleBit | (tag.single->layer & kLayerBits);
        if (tag.single->hasIgnores) bits |= kIgnoresBit;
    }
    return bits;
}

void PhysicsWorld::RefreshFilterBits(const ColliderRecord* rec) {
    // With no object in the world there is nothing to update; RebuildBody and RebuildOwnObject
    // compute the bits when they make one.
    if (btCollisionObject* obj = ObjectOf(rec))
        if (const auto* tag = static_cast<const ObjectTag*>(obj->getUserPointer())) obj->setUserIndex(FilterBits(*tag));
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (RecordOf(c)) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = c;
    rec->slot = AllocSlot();
    rec->order = nextOrder_++;
    rec->tag.single = rec.get();
    rec->layer = c->GetGameObject()->GetLayer() & 31;
    // Ignore lists are kept by instance ID and outlive the record, so a collider that was removed
    // and added again gets its flag back here.
    RefreshIgnoreFlag(rec.get());
    c->record_.set(rec.get());
    colliders_.push_back(std::move(rec));
    dirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    ColliderRecord* rec = RecordOf(c);
    if (!rec) return;
    // The order matters: pairs first, as they point at the record, then the Bullet object, as it
    // uses the record's shape. Only then may the slot be handed out again and the record be
    // erased, which frees the shape.
    KillPairsOf(rec);
    DetachCollider(rec);
    freeSlots_.push_back(rec->slot);
    c->record_.set(nullptr);
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [rec](const std::unique_ptr<ColliderRecord>& p) { return p.get() == rec; });
    if (it != colliders_.end()) colliders_.erase(it);
}

void PhysicsWorld::ColliderDestroyed(Collider* c) {
    const int64_t id = c->GetInstanceID();
    auto it = ignores_.find(id);
    if (it == ignores_.end()) return;
    // Lists are kept on both sides, so each partner must forget this ID too. Partners left with an
    // empty list lose their entry, and the refresh at the end clears the cached flags that no
    // longer hold.
    for (int64_t other : it->second) {
        auto o = ignores_.find(other);
        if (o == ignores_.end()) continue;
        EraseValue(o->second, id);
        if (o->second.empty()) ignores_.erase(o);
    }
    ignores_.erase(id);
    for (auto& rec : colliders_) RefreshIgnoreFlag(rec.get());
}

void PhysicsWorld::ColliderShapeChanged(Collider* c) {
    ColliderRecord* rec = RecordOf(c);
    if (!rec) return;
    // The description has to be read again before the others can use it: the collider's role
    // depends on the shape kind, and the Bullet shape is built from the description.
    rec->descDirty = rec->shapeDirty = rec->attachDirty = true;
    dirty_ = true;
}

void PhysicsWorld::ColliderTriggerChanged(Collider* c) {
    ColliderRecord* rec = RecordOf(c);
    if (!rec) return;
    // A collider that stops or starts being a trigger starts over: its
    // contacts end without an exit.
    KillPairsOf(rec);
    rec->attachDirty = true;
    dirty_ = true;
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (RecordOf(rb)) return;
    auto b = std::make_unique<BodyRecord>();
    b->rb = rb;
    b->order = nextOrder_++;
    b->tag.body = b.get();
    b->tag.bodyActor = true;
    // Reattach accepts a Rigidbody only once its record is set. Without this, the colliders marked
    // below would pass the new body by.
    rb->record_.set(b.get());
    bodies_.push_back(std::move(b));
    // Colliders below may move with it from now on.
    for (Collider* c : rb->GetComponentsInChildren<Collider>())
        if (ColliderRecord* rec = RecordOf(c)) rec->attachDirty = true;
    dirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    BodyRecord* b = RecordOf(rb);
    if (!b) return;
    if (b->rigid) {
        // The motion is stored in the component because the Bullet body goes with the record. If
        // the component is added again, RebuildBody starts from these values.
        rb->velocity_ = FromBt(b->rigid->getLinearVelocity());
        rb->angularVelocity_ = FromBt(b->rigid->getAngularVelocity());
        rb->sleeping_ = b->rigid->getActivationState() == ISLAND_SLEEPING;
    }
    RemoveBodyFromWorld(b);
    // Done by hand instead of through DetachCollider, which would erase from the member list while
    // it is being walked. Followers lose their own object; solids have none, they left with the
    // body. Each is marked so that the next Flush finds it another body above or makes it static.
    for (ColliderRecord* m : b->members) {
        if (m->role == ColliderRole::Detached) RemoveOwnObject(m);
        m->role = ColliderRole::None;
        m->body = nullptr;
        m->tag.body = nullptr;
        m->attachDirty = true;
    }
    rb->record_.set(nullptr);
    auto it = std::find_if(bodies_.begin(), bodies_.end(),
                           [b](const std::unique_ptr<BodyRecord>& p) { return p.get() == b; });
    if (it != bodies_.end()) bodies_.erase(it);
    dirty_ = true;
}

void PhysicsWorld::BodyRebuildNeeded(Rigidbody* rb) {
    BodyRecord* b = RecordOf(rb);
    if (!b) return;
    b->dirty = true;
    // A kinematic switch changes what triangle meshes may do.
    for (ColliderRecord* m : b->members) m->attachDirty = true;
    dirty_ = true;
}

void PhysicsWorld::BodyPropertiesChanged(Rigidbody* rb) {
    BodyRecord* b = RecordOf(rb);
    // Does nothing while the body is unbuilt or waiting for a rebuild, as RebuildBody applies the
    // same properties at its end.
    if (b && b->rigid && !b->dirty) ApplyBodyProperties(b);
}

// Applies pending changes before handing out the record, so callers see a body that matches the
// latest settings. The Bullet body inside it is replaced by a rebuild, so fetch it again after
// changes instead of keeping the pointer.
BodyRecord* PhysicsWorld::BuiltBody(const Rigidbody* rb) {
    if (!RecordOf(rb)) return nullptr;
    Flush();
    BodyRecord* b = RecordOf(rb);
    return b && b->rigid ? b : nullptr;
}

ColliderRecord* PhysicsWorld::BuiltCollider(const Collider* c) {
    if (!RecordOf(c)) return nullptr;
    Flush();
    return RecordOf(c);
}

Rigidbody* PhysicsWorld::FindAttachedBody(const Collider* c) {
    // Walks up from the collider's own object to the nearest registered Rigidbody. Reattach
    // searches by the same rule, and the two must agree. This one reads the live hierarchy, so it
    // needs no Flush.
    for (GameObject* g = c->GetGameObject(); g; g = g->ParentObject())
        for (const auto& comp : g->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->record_.get()) return rb;
    return nullptr;
}

// Marks pairs instead of erasing them, because Dispatch goes through these lists by index and
// Deliver holds a reference to one entry while handlers run. Code that walks the lists must test
// alive before it uses the colliders.
void PhysicsWorld::KillPairsOf(const ColliderRecord* rec) {
    for (auto* list : {&pairs_, &previousPairs_})
        for (PairRecord& p : *list)
            if (p.a == rec || p.b == rec) p.alive = false;
}

void PhysicsWorld::DetachCollider(ColliderRecord* rec) {
    // A solid has no object of its own, since its shape is part of the body's. The whole body
    // therefore leaves the world until it is rebuilt without the shape. A static or detached
    // collider just drops its own object.
    switch (rec->role) {
        case ColliderRole::Solid:
            if (rec->body) {
                RemoveBodyFromWorld(rec->body);
                rec->body->dirty = true;
                dirty_ = true;
            }
            break;
        case ColliderRole::Static:
        case ColliderRole::Detached:
            RemoveOwnObject(rec);
            break;
        default:
            break;
    }
    if (rec->body) EraseValue(rec->body->members, rec);
    rec->role = ColliderRole::None;
    rec->body = nullptr;
    rec->tag.body = nullptr;
}

void PhysicsWorld::RemoveBodyFromWorld(BodyRecord* b) {
    // The Bullet body is taken out but kept, so that RebuildBody and RemoveBody can still read its
    // velocities and whether it sleeps.
    if (b->inWorld && bullet_) bullet_->world.removeRigidBody(b->rigid.get());
    b->inWorld = false;
}

void PhysicsWorld::RemoveOwnObject(ColliderRecord* rec) {
    if (rec->inWorld && bullet_) bullet_->world.removeRigidBody(rec->object.get());
    rec->inWorld = false;
    rec->object.reset();
}

// Gives the Bullet object a collider acts through: the shared body for a solid, its own object
// otherwise. The answer is null while that object is not in the world.
btCollisionObject* PhysicsWorld::ObjectOf(const ColliderRecord* rec) const {
    if (rec->role == ColliderRole::Solid) return rec->body && rec->body->inWorld ? rec->body->rigid.get() : nullptr;
    return rec->inWorld ? rec->object.get() : nullptr;
}

void PhysicsWorld::CleanPairsOf(const ColliderRecord* rec) {
    btCollisionObject* obj = ObjectOf(rec);
    if (!obj || !obj->getBroadphaseHandle()) return;
    // Drops the contacts cached for the object's pairs but keeps the pairs, so the next step runs
    // the filters and the contact search for them from scratch.
    bullet_->world.getPairCache()->cleanProxyFromPairs(obj->getBroadphaseHandle(), &bullet_->dispatcher);
}

void PhysicsWorld::CleanAllPairs() {
    btOverlappingPairCache* cache = bullet_->world.getPairCache();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) cache->cleanOverlappingPair(pairs[i], &bullet_->dispatcher);
}

// ---- settings ----

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    bullet_->world.setGravity(ToBt(g));
    // Bullet skips sleeping bodies; set every body that uses gravity.
    for (auto& b : bodies_)
        if (b->rigid && b->rb->UseGravity() && !b->rb->IsKinematic()) b->rigid->setGravity(ToBt(g));
}

void PhysicsWorld::SetSolverIterations(int n) {
    if (n < 1) {
        Log::Warning("Solver iterations must be at least 1; keeping " + std::to_string(solverIterations_));
        return;
    }
    solverIterations_ = n;
    bullet_->world.getSolverInfo().m_numIterations = n;
}

void PhysicsWorld::SetSolverVelocityIterations(int n) {
    if (n < 1) {
        Log::Warning("Solver velocity iterations must be at least 1; keeping " +
                     std::to_string(solverVelocityIterations_));
        return;
    }
    solverVelocityIterations_ = n;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Layer numbers must be between 0 and 31 (got " + std::to_string(a) + " and " + std::to_string(b) +
                   ")");
        return;
    }
    // Both entries are written to keep the table symmetric. Ignoring layers 3 and 8 clears bit 8
    // of entry 3 and bit 3 of entry 8, so a lookup in either order agrees.
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        layerCollides_[a] &= ~bitB;
        layerCollides_[b] &= ~bitA;
    } else {
        layerCollides_[a] |= bitB;
        layerCollides_[b] |= bitA;
    }
    CleanAllPairs();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !((layerCollides_[a] >> b) & 1u);
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b) {
        Log::Error("IgnoreCollision needs two colliders");
        return;
    }
    if (a == b) return;
    const int64_t ia = a->GetInstanceID(), ib = b->GetInstanceID();
    // Stops here when nothing would change. That keeps duplicates out of the lists, and it
    // guarantees that the lookups in the branch that removes a pair find both entries.
    if (ignore == GetIgnoreCollision(a, b)) return;
    if (ignore) {
        ignores_[ia].push_back(ib);
        ignores_[ib].push_back(ia);
    } else {
        for (auto [x, y] : {std::pair{ia, ib}, std::pair{ib, ia}}) {
            auto it = ignores_.find(x);
            EraseValue(it->second, y);
            if (it->second.empty()) ignores_.erase(it);
        }
    }
    ColliderRecord* ra = RecordOf(a);
    ColliderRecord* rb = RecordOf(b);
    // A collider without a record keeps its entry in the lists, and AddCollider picks it up later.
    // Only registered colliders have a flag to refresh.
    if (ra) RefreshIgnoreFlag(ra);
    if (rb) RefreshIgnoreFlag(rb);
    if (!ra || !rb) return;
    // Contacts found before the change must not be solved again.
    btCollisionObject* oa = ObjectOf(ra);
    btCollisionObject* ob = ObjectOf(rb);
    if (!oa || !ob || !oa->getBroadphaseHandle() || !ob->getBroadphaseHandle()) return;
    btOverlappingPairCache* cache = bullet_->world.getPairCache();
    if (btBroadphasePair* pair = cache->findPair(oa->getBroadphaseHandle(), ob->getBroadphaseHandle()))
        cache->cleanOverlappingPair(*pair, &bullet_->dispatcher);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    auto it = ignores_.find(a->GetInstanceID());
    if (it == ignores_.end()) return false;
    return std::find(it->second.begin(), it->second.end(), b->GetInstanceID()) != it->second.end();
}

// ---- building ----

void PhysicsWorld::Flush() {
    // The passes must run in this order, as each sets flags for the next. Reattach needs the shape
    // kind from the description. RebuildShape marks the body or own object that used the old
    // shape. RebuildBody needs finished shapes, and RebuildOwnObject comes last because it places
    // followers from the body's Bullet transform.
    if (!dirty_ || !bullet_) return;
    dirty_ = false;
    for (auto& rec : colliders_)
        if (rec->descDirty) {
            rec->descDirty = false;
            rec->desc = rec->collider->DescribeShape();
        }
    for (auto& rec : colliders_)
        if (rec->attachDirty) Reattach(rec.get());
    for (auto& rec : colliders_)
        if (rec->shapeDirty) RebuildShape(rec.get());
    for (auto& b : bodies_)
        if (b->dirty) RebuildBody(b.get());
    for (auto& rec : colliders_)
        if (rec->objectDirty) RebuildOwnObject(rec.get());
    // Building reads transforms only; nothing above marks the world again.
    dirty_ = false;
}

void PhysicsWorld::Reattach(ColliderRecord* rec) {
    rec->attachDirty = false;
    Collider* c = rec->collider;
    // The chain lists the ancestors from the parent up to the body's object, or up to the root if
    // there is no body. For a collider on a wheel below an axle below a car with the body, it
    // holds axle and car. DetectChanges compares it with the live parents.
    rec->chain.clear();
    BodyRecord* body = nullptr;
    GameObject* own = c->GetGameObject();
    for (GameObject* g = own; g && !body; g = g->ParentObject()) {
        if (g != own) rec->chain.push_back(g->GetTransform());
        for (const auto& comp : g->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->record_.get()) {
                body = rb->record_.get();
                break;
            }
    }

    // The order of the tests sets priorities. A trigger gets its own object even below a body, so
    // that it can report overlaps without adding mass or shape to it. A triangle mesh can follow a
    // kinematic body but cannot be part of a dynamic one.
    ColliderRole role;
    const ShapeDesc::Kind kind = rec->desc.kind;
    if (kind == ShapeDesc::Kind::None)
        role = ColliderRole::Inert;
    else if (c->IsTrigger())
        role = ColliderRole::Detached;
    else if (!body)
        role = ColliderRole::Static;
    else if (kind == ShapeDesc::Kind::TriangleMesh)
        role = body->rb->IsKinematic() ? ColliderRole::Detached : ColliderRole::Inert;
    else
        role = ColliderRole::Solid;

    if (role == rec->role && body == rec->body) {
        // Same place; a trigger or mesh follower still picks up its new pose.
        if (role == ColliderRole::Detached || role == ColliderRole::Static) rec->objectDirty = true;
        if (role == ColliderRole::Solid) body->dirty = true;
        return;
    }
    // Leaves the old place before the new role and body are written, since DetachCollider uses the
    // old values to know what to undo.
    DetachCollider(rec);
    rec->role = role;
    rec->body = body;
    rec->tag.body = role == ColliderRole::Static ? nullptr : body;
    // Inert colliders are listed too. When the body turns kinematic, BodyRebuildNeeded marks all
    // members, and a triangle mesh that took no part gets its chance to become a follower.
    if (body) body->members.push_back(rec);
    switch (role) {
        case ColliderRole::Solid:
            body->dirty = true;
            break;
        case ColliderRole::Static:
        case ColliderRole::Detached:
            rec->objectDirty = true;
            break;
        case ColliderRole::Inert:
            if (kind == ShapeDesc::Kind::TriangleMesh)
                Log::Warning("MeshCollider on " + c->GetName() +
                             " is not convex and its body is not kinematic; it takes no part in physics");
            break;
        case ColliderRole::None:
            break;
    }
}

void PhysicsWorld::RebuildShape(ColliderRecord* rec) {
    rec->shapeDirty = false;
    // Whatever holds the old shape leaves the world before it goes.
    if (rec->role == ColliderRole::Solid && rec->body) {
        RemoveBodyFromWorld(rec->body);
        rec->body->dirty = true;
    }
    if (rec->object) {
        RemoveOwnObject(rec);
        rec->objectDirty = true;
    }

    // The scale is remembered so that DetectChanges can tell when the shape no longer fits the
    // transform.
    rec->scale = rec->collider->GetTransform()->GetLossyScale();
    rec->scaled = ScaleShape(rec->desc, rec->scale);
    // Freed from the outside in: the shape refers to the mesh array, and the array points into the
    // two vectors.
    rec->shape.reset();
    rec->meshArray.reset();
    rec->meshVertices.clear();
    rec->meshIndices.clear();
    const ScaledShape& s = rec->scaled;
    constexpr float kMin = 1e-4f;
    switch (s.kind) {
        case ShapeDesc::Kind::Box:
            // The lower limit here and in the cases below keeps a collider with zero scale or size
            // from giving Bullet a shape without extent.
            rec->shape = std::make_unique<btBoxShape>(ToBt(glm::max(s.halfExtents, Vector3(kMin))));
            break;
        case ShapeDesc::Kind::Sphere:
            rec->shape = std::make_unique<btSphereShape>(std::max(s.radius, kMin));
            break;
        case ShapeDesc::Kind::Capsule: {
            const float r = std::max(s.radius, kMin);
            // Bullet's capsule height runs between the centres of the two end spheres. A radius of
            // 0.5 and a halfHeight of 0.5 give h = 1 and a total length of 2.
            const float h = 2.0f * s.halfHeight;
            if (s.direction == 0)
                rec->shape = std::make_unique<btCapsuleShapeX>(r, h);
            else if (s.direction == 2)
                rec->shape = std::make_unique<btCapsuleShapeZ>(r, h);
            else
                rec->shape = std::make_unique<btCapsuleShape>(r, h);
            break;
        }
        case ShapeDesc::Kind::ConvexMesh: {
            // Bullet grows a hull by its margin: shrink the hull by the same
            // amount so its surface stays where the mesh is.
            std::vector<float> points;
            points.reserve(rec->desc.mesh->vertices.size() * 3);
            for (const Vector3& v : rec->desc.mesh->vertices) {
                const Vector3 p = v * s.scale;
                points.insert(points.end(), {p.x, p.y, p.z});
            }
            const float half = std::min({s.halfExtents.x, s.halfExtents.y, s.halfExtents.z});
            // The margin is a tenth of the smallest half extent, held between 0.0001 and 0.01. A
            // half extent of 0.05 gives 0.005, while 1 would give 0.1 and is cut to 0.01.
            const float margin = std::clamp(0.1f * half, kMin, 0.01f);
            btConvexHullComputer computer;
            // Returns how far the faces were really moved in, which can be less than asked for on
            // a thin hull, or a negative value on failure. The margin set below is that returned
            // amount, so hull plus margin ends at the mesh surface.
            const btScalar shrunk = computer.compute(points.data(), 3 * static_cast<int>(sizeof(float)),
                                                     static_cast<int>(points.size() / 3), margin, 0.25f);
            auto hull = std::make_unique<btConvexHullShape>();
            if (shrunk >= 0.0f && computer.vertices.size() >= 4) {
                for (int i = 0; i < computer.vertices.size(); ++i) hull->addPoint(computer.vertices[i], false);
                hull->setMargin(std::max(shrunk, btScalar(kMin)));
            } else {
                // Flat or tiny: the points as they are, with a thin skin.
                for (size_t i = 0; i + 2 < points.size(); i += 3)
                    hull->addPoint(btVector3(points[i], points[i + 1], points[i + 2]), false);
                hull->setMargin(kMin);
            }
            // The points were added without updating the bounds, so that is done once here. It has
            // to follow setMargin, because the cached box includes the margin.
            hull->recalcLocalAabb();
            rec->shape = std::move(hull);
            break;
        }
        case ShapeDesc::Kind::TriangleMesh: {
            const PhysicsMeshData& m = *rec->desc.mesh;
            // Without a single triangle the shape stays null. hasShape then ends up false, and
            // neither RebuildBody nor RebuildOwnObject uses the collider.
            if (m.triangles.size() < 3) break;
            rec->meshVertices.reserve(m.vertices.size() * 3);
            for (const Vector3& v : m.vertices) {
                const Vector3 p = v * s.scale;
                rec->meshVertices.insert(rec->meshVertices.end(), {p.x, p.y, p.z});
            }
            // Bullet does not copy mesh data; the array keeps pointers into meshVertices and
            // meshIndices. Both must stay unchanged for as long as the shape exists.
            rec->meshIndices = m.triangles;
            rec->meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(rec->meshIndices.size() / 3), rec->meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(m.vertices.size()), rec->meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
            rec->shape = std::make_unique<btBvhTriangleMeshShape>(rec->meshArray.get(), true);
            break;
        }
        case ShapeDesc::Kind::None:
            break;
    }
    if (rec->shape) rec->shape->setUserPointer(rec);
    rec->tag.hasShape = rec->shape != nullptr;
}

void PhysicsWorld::ComputeRelative(ColliderRecord* rec, const BodyRecord* b) {
    const Transform* bt = b->rb->GetTransform();
    const Quaternion inv = glm::inverse(bt->GetRotation());
    Vector3 pos;
    Quaternion rot;
    ColliderPose(rec, pos, rot);
    rec->relPos = inv * (pos - bt->GetPosition());
    rec->relRot = glm::normalize(inv * rot);
    rec->rel = ToBt(rec->relPos - b->com, rec->relRot);
}

void PhysicsWorld::RebuildBody(BodyRecord* b) {
    b->dirty = false;
    RemoveBodyFromWorld(b);
    Rigidbody* rb = b->rb;
    const Transform* t = rb->GetTransform();
    const Vector3 pos = t->GetPosition();
    const Quaternion rot = t->GetRotation();

    // The order of this list becomes the child order of the compound, which ChildCollider relies
    // on to turn a contact's index back into a collider.
    b->solids.clear();
    for (ColliderRecord* m : b->members)
        if (m->role == ColliderRole::Solid && m->shape) b->solids.push_back(m);
    b->com = Vector3(0.0f);
    for (ColliderRecord* m : b->solids) ComputeRelative(m, b);

    // Centre of mass: authored, or the volume-weighted centre of the solids.
    std::vector<float> weights;
    weights.reserve(b->solids.size());
    float total = 0.0f;
    for (ColliderRecord* m : b->solids) {
        // The small floor keeps total above zero when every solid is flat, so the divisions below
        // stay valid.
        weights.push_back(std::max(ShapeVolume(m->scaled), 1e-9f));
        total += weights.back();
    }
    if (rb->customCenterOfMass_) {
        b->com = rb->centerOfMass_;
    } else if (b->solids.size() == 1) {
        const ColliderRecord* m = b->solids[0];
        b->com = m->relPos + m->relRot * m->scaled.boundsCenter;
    } else if (!b->solids.empty()) {
        Vector3 sum(0.0f);
        for (size_t i = 0; i < b->solids.size(); ++i) {
            const ColliderRecord* m = b->solids[i];
            // Volumes of 1 and 3 with centres at x = 0 and x = 4 sum to 12, and 12 / 4 puts the
            // centre of mass at x = 3.
            sum += (m->relPos + m->relRot * m->scaled.boundsCenter) * weights[i];
        }
        b->com = sum / total;
    }

    // Shape: one child placed at the centre of mass is used as it is.
    btCollisionShape* shape = &b->empty;
    b->compound.reset();
    b->tag.single = nullptr;
    btVector3 inertia(1.0f, 1.0f, 1.0f);
    // Bullet takes a shape's origin as the centre of mass, so a shape can be used directly only if
    // it sits exactly there and is not turned. Anything else needs a compound to hold the offset,
    // even with a single solid.
    if (b->solids.size() == 1 && IsIdentity(b->solids[0]->relRot) && b->solids[0]->relPos == b->com) {
        ColliderRecord* only = b->solids[0];
        shape = only->shape.get();
        b->tag.single = only;
        // Worked out for a mass of 1. ApplyBodyProperties multiplies by the real mass, so a new
        // mass does not need a rebuild.
        shape->calculateLocalInertia(1.0f, inertia);
        only->rel = btTransform::getIdentity();
    } else if (!b->solids.empty()) {
        b->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b->solids.size()));
        inertia.setZero();
        for (size_t i = 0; i < b->solids.size(); ++i) {
            ColliderRecord* m = b->solids[i];
            m->rel = ToBt(m->relPos - b->com, m->relRot);
            b->compound->addChildShape(m->rel, m->shape.get());
            // Each child's inertia turned into the body's axes and moved to
            // the centre of mass; the cross terms are left out.
            const float share = weights[i] / total;
            btVector3 local;
            m->shape->calculateLocalInertia(share, local);
            const btMatrix3x3 r = m->rel.getBasis();
            const btVector3 d = m->rel.getOrigin();
            for (int k = 0; k < 3; ++k) {
                // The first part turns the child's own inertia into the body's axes, the second is
                // the parallel axis term. A share of 0.5 at d = (2, 0, 0) adds nothing about x and
                // 0.5 * 4 = 2 about y and z.
                btScalar v = 0.0f;
                for (int j = 0; j < 3; ++j) v += r[k][j] * r[k][j] * local[j];
                inertia[k] += v + share * (d.length2() - d[k] * d[k]);
            }
        }
        shape = b->compound.get();
    }
    // Bullet reads a zero inertia component as an axis the body cannot turn about, so a tiny value
    // is used instead.
    for (int k = 0; k < 3; ++k) inertia[k] = std::max(inertia[k], btScalar(1e-6f));
    b->unitInertia = FromBt(inertia);
    b->tag.hasShape = shape != &b->empty;
    b->tag.dynamic = !rb->isKinematic_;

    // A fresh Bullet body keeps the motion of the old one.
    btVector3 v = ToBt(rb->velocity_), w = ToBt(rb->angularVelocity_);
    bool sleeping = rb->sleeping_;
    // Read before the old Bullet body is replaced below. On the first build there is none, and the
    // values kept in the component are used.
    if (b->rigid) {
        v = b->rigid->getLinearVelocity();
        w = b->rigid->getAngularVelocity();
        sleeping = b->rigid->getActivationState() == ISLAND_SLEEPING;
    }
    btRigidBody::btRigidBodyConstructionInfo info(rb->isKinematic_ ? 0.0f : rb->mass_, nullptr, shape,
                                                  rb->isKinematic_ ? btVector3(0, 0, 0) : inertia * rb->mass_);
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    b->rigid = std::make_unique<btRigidBody>(info);
    btRigidBody* body = b->rigid.get();
    body->setUserPointer(&b->tag);
    body->setUserIndex(FilterBits(b->tag));
    int flags = body->getCollisionFlags();
    if (!b->tag.hasShape) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (rb->isKinematic_) {
        // A body created with zero mass is marked static by Bullet, so that flag is exchanged for
        // the kinematic one. Deactivation is turned off so that its moves are always taken up.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setCollisionFlags(flags);
        body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        body->setCollisionFlags(flags);
        body->setLinearVelocity(v);
        body->setAngularVelocity(w);
    }
    // The transform marks the object's origin, while Bullet wants the centre of mass, hence the
    // shift by com. WriteBack undoes it.
    const btTransform xf = ToBt(pos, rot) * btTransform(btQuaternion::getIdentity(), ToBt(b->com));
    body->setWorldTransform(xf);
    // Bullet works out a kinematic body's velocity from the difference between these two
    // transforms. Starting them equal keeps a rebuild from looking like a sudden move.
    body->setInterpolationWorldTransform(xf);
    body->setInterpolationLinearVelocity(body->getLinearVelocity());
    body->setInterpolationAngularVelocity(body->getAngularVelocity());
    bullet_->world.addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b->inWorld = true;
    // Has to come after addRigidBody, which sets the world's gravity on a dynamic body; a body
    // that does not use gravity gets it removed again here. The sleeping state is restored last,
    // once the body is fully set up.
    ApplyBodyProperties(b);
    if (sleeping && !rb->isKinematic_) body->setActivationState(ISLAND_SLEEPING);
    b->lastPos = pos;
    b->lastRot = rot;

    // Followers are placed from the body's frame.
    for (ColliderRecord* m : b->members)
        if (m->role == ColliderRole::Detached) ComputeRelative(m, b);
}

void PhysicsWorld::ApplyBodyProperties(BodyRecord* b) {
    Rigidbody* rb = b->rb;
    btRigidBody* body = b->rigid.get();
    const float dt = Time::FixedDeltaTime();
    // Notes which step length the damping was computed for, so that Step can tell when it must be
    // done again.
    dampingDt_ = dt;
    body->setDamping(DampingFor(rb->drag_, dt), DampingFor(rb->angularDrag_, dt));
    const int c = static_cast<int>(rb->constraints_);
    // A factor of 0 stops motion along or about that axis. The lower three bits lock movement on
    // x, y and z, the next three lock rotation. A value of 42 (2 + 8 + 32) gives linear (1, 0, 1)
    // and angular (0, 1, 0).
    body->setLinearFactor(btVector3((c & 1) ? 0.0f : 1.0f, (c & 2) ? 0.0f : 1.0f, (c & 4) ? 0.0f : 1.0f));
    body->setAngularFactor(btVector3((c & 8) ? 0.0f : 1.0f, (c & 16) ? 0.0f : 1.0f, (c & 32) ? 0.0f : 1.0f));
    // A kinematic body must keep its zero mass, and gravity does not apply to it.
    if (rb->isKinematic_) return;
    body->setMassProps(rb->mass_, ToBt(b->unitInertia * rb->mass_));
    // Bullet caches the inverse inertia in world axes, and setMassProps changes just the local
    // one.
    body->updateInertiaTensor();
    if (rb->useGravity_) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(gravity_));
    } else {
        // The flag stops a later change of the world's gravity from reaching this body, and the
        // zero vector clears what it already has.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::RebuildOwnObject(ColliderRecord* rec) {
    rec->objectDirty = false;
    RemoveOwnObject(rec);
    // Checked after the removal, so a collider that lost its shape or became part of a body does
    // not leave an old object behind.
    if (!rec->shape || (rec->role != ColliderRole::Static && rec->role != ColliderRole::Detached)) return;
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, rec->shape.get(), btVector3(0, 0, 0));
    rec->object = std::make_unique<btRigidBody>(info);
    btRigidBody* obj = rec->object.get();
    obj->setUserPointer(&rec->tag);
    // The tag must be up to date before FilterBits reads it on the way to the user index.
    rec->tag.trigger = rec->collider->IsTrigger();
    rec->tag.body = rec->role == ColliderRole::Static ? nullptr : rec->body;
    obj->setUserIndex(FilterBits(rec->tag));
    ColliderPose(rec, rec->lastPos, rec->lastRot);
    btTransform xf = ToBt(rec->lastPos, rec->lastRot);
    if (rec->role == ColliderRole::Detached) {
        int flags = (obj->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                    btCollisionObject::CF_KINEMATIC_OBJECT;
        // Bullet still finds contacts for a trigger, which UpdateContacts needs, but the solver
        // does not push anything apart.
        if (rec->tag.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        obj->setCollisionFlags(flags);
        obj->setActivationState(DISABLE_DEACTIVATION);
        if (rec->body) {
            ComputeRelative(rec, rec->body);
            // Placed from Bullet's own transform of the body, so follower and body agree even if
            // the scene transform has moved on. Without a built body, the pose read above stands.
            if (rec->body->rigid) xf = rec->body->rigid->getWorldTransform() * rec->rel;
        }
    }
    obj->setWorldTransform(xf);
    obj->setInterpolationWorldTransform(xf);
    bullet_->world.addRigidBody(obj, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    rec->inWorld = true;
}

// ---- stepping ----

void PhysicsWorld::DetectChanges() {
    // Compares every collider with what its record remembers and mostly just sets flags; the Flush
    // that follows does the rebuilding. It needs records that are already built, which is why
    // callers flush before it too.
    for (auto& up : colliders_) {
        ColliderRecord* rec = up.get();
        const GameObject* go = rec->collider->GetGameObject();
        const Transform* t = go->GetTransform();
        const int layer = go->GetLayer() & 31;
        if (layer != rec->layer) {
            rec->layer = layer;
            RefreshFilterBits(rec);
            // Contacts of the old layer must not linger in compounds.
            CleanPairsOf(rec);
        }
        if (t->GetLossyScale() != rec->scale) {
            rec->shapeDirty = true;
            dirty_ = true;
        }
        // Re-parented: it may move with another body now.
        const Transform* p = t->GetParent();
        bool intact = true;
        // Walks the live parents next to the remembered chain. A different or missing parent means
        // the collider was moved in the hierarchy, and Reattach then looks for its body again.
        for (const Transform* expected : rec->chain) {
            if (p != expected) {
                intact = false;
                break;
            }
            p = p->GetParent();
        }
        // Without a body the chain ended at a root object. A parent above that point is new and
        // might carry a body.
        if (intact && !rec->body && p != nullptr) intact = false;
        if (!intact) {
            rec->attachDirty = true;
            dirty_ = true;
            continue;
        }
        // A collider on a child object moved against its body.
        if ((rec->role == ColliderRole::Solid || rec->role == ColliderRole::Detached) && rec->body &&
            go != rec->body->rb->GetGameObject()) {
            // ComputeRelative overwrites these values, so they are kept and put back if the change
            // is below the tolerance. Comparing against the last accepted pose lets slow drift add
            // up: three moves of 0.00005 reach 0.00015 and pass the limit of 0.0001, where
            // comparing step by step would never notice.
            const Vector3 oldPos = rec->relPos;
            const Quaternion oldRot = rec->relRot;
            const btTransform oldRel = rec->rel;
            ComputeRelative(rec, rec->body);
            if (!NearlyEqual(oldPos, rec->relPos) || !NearlyEqual(oldRot, rec->relRot)) {
                // A solid is built into its body, so the body has to be made again. A detached
                // follower just needs the new rel, which SyncIn uses to place it.
                if (rec->role == ColliderRole::Solid) {
                    rec->body->dirty = true;
                    dirty_ = true;
                }
            } else {
                rec->relPos = oldPos;
                rec->relRot = oldRot;
                rec->rel = oldRel;
            }
        }
    }
}

// Puts the body somewhere else without giving it speed: both transforms are set, so no motion is
// derived from the jump. The bounds are updated at once so that queries find the body before the
// next step, and storing the pose stops SyncIn from seeing the same change twice.
void PhysicsWorld::Teleport(BodyRecord* b, const Vector3& pos, const Quaternion& rot) {
    btRigidBody* body = b->rigid.get();
    const btTransform xf = ToBt(pos, rot) * btTransform(btQuaternion::getIdentity(), ToBt(b->com));
    body->setWorldTransform(xf);
    body->setInterpolationWorldTransform(xf);
    if (!b->rb->isKinematic_) body->activate(true);
    bullet_->world.updateSingleAabb(body);
    b->lastPos = pos;
    b->lastRot = rot;
}

void PhysicsWorld::SyncIn(bool stepping) {
    for (auto& up : bodies_) {
        BodyRecord* b = up.get();
        if (!b->inWorld) continue;
        const Transform* t = b->rb->GetTransform();
        const Vector3 pos = t->GetPosition();
        const Quaternion rot = t->GetRotation();
        // WriteBack stores the pose it wrote, so any difference here means that other code has
        // moved the transform. That change wins over the simulated pose.
        if (pos != b->lastPos || rot != b->lastRot) Teleport(b, pos, rot);
        if (!stepping) continue;
        btRigidBody* body = b->rigid.get();
        if (b->hasMovePos || b->hasMoveRot) {
            // If only one half was requested, the other keeps its current value; lastPos and
            // lastRot are current here because a changed transform was handled just above.
            // Requests wait until a real step, as SyncTransforms returns to the loop before this
            // point.
            const Vector3 p = b->hasMovePos ? b->movePos : b->lastPos;
            const Quaternion q = b->hasMoveRot ? b->moveRot : b->lastRot;
            b->hasMovePos = b->hasMoveRot = false;
            b->moved = true;
            if (b->rb->isKinematic_) {
                // Bullet derives the kinematic velocity from this move.
                body->setWorldTransform(ToBt(p, q) * btTransform(btQuaternion::getIdentity(), ToBt(b->com)));
            } else {
                const btVector3 v = body->getLinearVelocity(), w = body->getAngularVelocity();
                Teleport(b, p, q);
                body->setLinearVelocity(v);
                body->setAngularVelocity(w);
            }
        }
        // Remembered because a body can fall asleep during the step. WriteBack must still copy its
        // final pose.
        b->wasActive = body->isActive();
        // The solver changes velocities during the step, but events report the relative velocity
        // from before the impact.
        b->preStepVelocity = FromBt(body->getLinearVelocity());
    }
    for (auto& up : colliders_) {
        ColliderRecord* rec = up.get();
        if (!rec->inWorld) continue;
        btRigidBody* obj = rec->object.get();
        if (rec->role == ColliderRole::Detached && rec->body) {
            if (!rec->body->rigid) continue;
            // Runs after the loop over bodies, so a follower uses the pose its body has just been
            // given.
            const btTransform xf = rec->body->rigid->getWorldTransform() * rec->rel;
            obj->setWorldTransform(xf);
            // During a step, a solid follower keeps its old interpolation transform, so Bullet
            // derives a velocity for it just as for its kinematic body. Triggers push nothing and
            // do not need one.
            if (rec->tag.trigger || !stepping) obj->setInterpolationWorldTransform(xf);
            if (!stepping) bullet_->world.updateSingleAabb(obj);
            continue;
        }
        Vector3 pos;
        Quaternion rot;
        ColliderPose(rec, pos, rot);
        // From here on come colliders without a body. They are touched only when the scene has
        // moved them.
        if (pos == rec->lastPos && rot == rec->lastRot) continue;
        rec->lastPos = pos;
        rec->lastRot = rot;
        const btTransform xf = ToBt(pos, rot);
        // Copied before updateSingleAabb overwrites the bounds, as the waking below needs the old
        // ones too.
        const btVector3 oldMin = obj->getBroadphaseHandle()->m_aabbMin;
        const btVector3 oldMax = obj->getBroadphaseHandle()->m_aabbMax;
        obj->setWorldTransform(xf);
        obj->setInterpolationWorldTransform(xf);
        bullet_->world.updateSingleAabb(obj);
        if (rec->role == ColliderRole::Static) {
            // Bullet wakes nothing for a static object; what slept on it or
            // lies where it went must not stay hanging.
            btVector3 lo = oldMin, hi = oldMax;
            // Joins the old and new bounds into one box. A floor moved from x 0..2 to x 5..7 wakes
            // bodies anywhere in 0..7, including those it passed on the way.
            lo.setMin(obj->getBroadphaseHandle()->m_aabbMin);
            hi.setMax(obj->getBroadphaseHandle()->m_aabbMax);
            WakeBodiesIn(lo, hi);
        }
    }
}

// Asks the broadphase which bounding boxes touch the region and wakes the dynamic bodies among
// them. Returning true makes the search go on to the next object.
void PhysicsWorld::WakeBodiesIn(const btVector3& lo, const btVector3& hi) {
    struct Wake : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (auto* body = btRigidBody::upcast(obj); body && !body->isStaticOrKinematicObject()) body->activate();
            return true;
        }
    } wake;
    bullet_->broadphase.aabbTest(lo, hi, wake);
}

void PhysicsWorld::PlaceFollowers() {
    // Triggers on moving bodies go where their bodies went.
    for (auto& up : colliders_) {
        ColliderRecord* rec = up.get();
        // SyncIn placed these triggers before the step, and the bodies have moved since.
        // UpdateContacts measures at the current poses, so this must run first. Triggers on
        // kinematic bodies are already right, because SyncIn had the body's target pose when it
        // placed them.
        if (!rec->inWorld || rec->role != ColliderRole::Detached || !rec->body || !rec->tag.trigger) continue;
        if (!rec->body->rigid || rec->body->rb->isKinematic_) continue;
        const btTransform xf = rec->body->rigid->getWorldTransform() * rec->rel;
        rec->object->setWorldTransform(xf);
        rec->object->setInterpolationWorldTransform(xf);
    }
}

void PhysicsWorld::WriteBack() {
    for (auto& up : bodies_) {
        BodyRecord* b = up.get();
        if (!b->inWorld) continue;
        btRigidBody* body = b->rigid.get();
        if (b->rb->isKinematic_) {
            // A kinematic body goes where its transform or a move request puts it. Only a request
            // leaves the transform behind, so nothing else needs copying back.
            if (!b->moved) continue;
        } else if (!b->wasActive && !body->isActive() && !b->moved) {
            continue;
        }
        b->moved = false;
        const btTransform& xf = body->getWorldTransform();
        const Quaternion rot = FromBt(xf.getRotation());
        // Reverses the shift by com that RebuildBody and Teleport apply, to get from the centre of
        // mass back to the object's origin.
        const Vector3 pos = FromBt(xf.getOrigin()) - rot * b->com;
        if (pos == b->lastPos && rot == b->lastRot) continue;
        Transform* t = b->rb->GetTransform();
        t->SetPositionAndRotation(pos, rot);
        // Read back instead of storing pos and rot, since the transform may return slightly
        // different values after conversion. SyncIn compares exactly and would otherwise take the
        // difference for a move and wake the body every step.
        b->lastPos = t->GetPosition();
        b->lastRot = t->GetRotation();
    }
}

void PhysicsWorld::SyncTransforms() {
    if (!bullet_) return;
    Flush();
    // The first Flush builds what is pending, so there is something to compare with; the second
    // handles what the comparison marked. Poses are then copied in without using up move requests.
    DetectChanges();
    Flush();
    SyncIn(false);
}

void PhysicsWorld::Step(float dt) {
    if (!bullet_ || dt <= 0.0f) return;
    if (colliders_.empty() && bodies_.empty() && previousPairs_.empty()) return;
    Flush();
    DetectChanges();
    Flush();
    // Bullet's damping value depends on the step length, so it is computed again when that
    // changes.
    if (dt != dampingDt_)
        for (auto& b : bodies_)
            if (b->rigid && !b->dirty) ApplyBodyProperties(b.get());
    SyncIn(true);
    // With zero substeps Bullet advances by exactly dt in one go and keeps no leftover time. The
    // caller already delivers fixed steps.
    bullet_->world.stepSimulation(dt, 0);
    // Transforms are written before any event is raised, so handlers see the scene as it is after
    // the step. Dispatch comes last because handlers may change colliders and bodies that the
    // earlier calls go through.
    WriteBack();
    PlaceFollowers();
    UpdateContacts();
    Dispatch();
}

// ---- contacts and events ----

void PhysicsWorld::UpdateContacts() {
    pairs_.clear();
    pairIndex_.Clear();
    contacts_.clear();
    // Pairs are recorded even with no receivers; only contact points are skipped. A receiver
    // created during a long contact therefore gets Stay next, not a late Enter.
    const bool gather = PhysicsEventReceiver::LiveCount() > 0;
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const auto* ta = static_cast<const ObjectTag*>(m->getBody0()->getUserPointer());
        const auto* tb = static_cast<const ObjectTag*>(m->getBody1()->getUserPointer());
        if (!ta || !tb) continue;
        const bool trigger = ta->trigger || tb->trigger;
        // Distance is positive for a gap and negative for overlap. A gap of 0.003 still counts as
        // touching between solids, but a trigger needs the shapes to meet.
        const float limit = trigger ? 0.0f : kTouchDistance;
        // Bullet measured these before the step moved the bodies; measure
        // again at the poses the step produced.
        const btTransform& xa = m->getBody0()->getWorldTransform();
        const btTransform& xb = m->getBody1()->getWorldTransform();
        const bool compound = !ta->single || !tb->single;
        int idx = -1;
        ColliderRecord* ca = nullptr;
        for (int k = 0; k < n; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            const btVector3 onA = xa(pt.m_localPointA);
            const btVector3 onB = xb(pt.m_localPointB);
            const float distance = (onA - onB).dot(pt.m_normalWorldOnB);
            if (distance > limit) continue;
            // Between two single colliders all points belong to one pair, which is looked up once.
            // In a compound each point can belong to another child, so the pair is found anew
            // every time.
            if (idx < 0 || compound) {
                ca = ChildCollider(ta, pt.m_index0);
                ColliderRecord* cb = ChildCollider(tb, pt.m_index1);
                if (!ca || !cb) continue;
                const uint64_t key = PairKey(ca->slot, cb->slot);
                bool inserted = false;
                // The value offered is the index the pair would get if it is new. Several
                // manifolds for the same two colliders end up in one record this way.
                idx = pairIndex_.FindOrInsert(key, static_cast<int>(pairs_.size()), inserted);
                if (inserted) {
                    PairRecord p;
                    p.a = ca;
                    p.b = cb;
                    p.key = key;
                    p.trigger = trigger;
                    pairs_.push_back(p);
                }
            }
            if (!gather) {
                if (!compound) break;  // the pair is known; its points are not needed
                continue;
            }
            PairRecord& p = pairs_[static_cast<size_t>(idx)];
            // The pair may have been recorded from a manifold with the two sides exchanged. Points
            // and normal are then turned round so that A always means p.a.
            const bool swapped = p.a != ca;
            ContactRecord c;
            c.pointOnA = FromBt(swapped ? onB : onA);
            c.pointOnB = FromBt(swapped ? onA : onB);
            c.normalOnB = FromBt(swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
            c.distance = distance;
            // Each pair's contacts form a list threaded through contacts_, with the newest in
            // front. Links are indices because the vector may move its contents as it grows.
            c.next = p.firstContact;
            p.firstContact = static_cast<int>(contacts_.size());
            // The normal points from B towards A, so normal times impulse is the push A received.
            // Deliver negates the sum for the other side.
            p.impulseOnA += c.normalOnB * pt.getAppliedImpulse();
            contacts_.push_back(c);
        }
    }
    // Which pairs are new, which go on, which ended.
    exits_.clear();
    for (PairRecord& p : pairs_) {
        const int j = previousIndex_.Find(p.key);
        // The index can still find a pair that was killed since the last step. It does not count
        // as going on, so the contact begins again with Enter.
        if (j >= 0 && previousPairs_[static_cast<size_t>(j)].alive) {
            p.stay = true;
            previousPairs_[static_cast<size_t>(j)].seen = true;
        }
    }
    for (size_t j = 0; j < previousPairs_.size(); ++j)
        if (previousPairs_[j].alive && !previousPairs_[j].seen) exits_.push_back(static_cast<int>(j));
    // This step's pairs become the ones to compare the next step with; the
    // old list stays readable for the exits until then.
    pairs_.swap(previousPairs_);
    // The index stores positions in the list, so the two must be exchanged together.
    pairIndex_.Swap(previousIndex_);
}

void PhysicsWorld::Dispatch() {
    if (PhysicsEventReceiver::LiveCount() == 0) return;
    dispatching_ = true;
    // Handlers may add or remove colliders; index, don't iterate.
    for (size_t i = 0; i < previousPairs_.size(); ++i)
        if (previousPairs_[i].alive) Deliver(previousPairs_[i], previousPairs_[i].stay ? EventKind::Stay : EventKind::Enter);
    // After the swap in UpdateContacts, the current pairs sit in previousPairs_ and the ended ones
    // in pairs_, which is the list the exit indices refer to.
    for (int j : exits_)
        if (pairs_[static_cast<size_t>(j)].alive) Deliver(pairs_[static_cast<size_t>(j)], EventKind::Exit);
    dispatching_ = false;
}

void PhysicsWorld::Deliver(PairRecord& p, EventKind kind) {
    // One side at a time: the receivers on this collider's object, then on
    // its body's object.
    for (int side = 0; side < 2 && p.alive; ++side) {
        ColliderRecord* self = side == 0 ? p.a : p.b;
        ColliderRecord* other = side == 0 ? p.b : p.a;
        GameObject* own = self->collider->GetGameObject();
        GameObject* bodyObject = self->body ? self->body->rb->GetGameObject() : nullptr;
        receivers_.clear();
        // When collider and body share an object, the second entry is null, so its receivers do
        // not get the event twice.
        for (GameObject* go : {own, bodyObject == own ? nullptr : bodyObject}) {
            if (!go) continue;
            for (const auto& c : go->Components())
                if (auto* r = dynamic_cast<PhysicsEventReceiver*>(c.get())) receivers_.emplace_back(c.get(), r);
        }
        if (receivers_.empty()) continue;
        // Handlers may run code that delivers nothing but changes the list.
        auto targets = std::move(receivers_);
        receivers_.clear();

        Collider* otherCollider = other->collider;
        Collision collision;
        if (!p.trigger) {
            Rigidbody* otherBody = other->body ? other->body->rb : nullptr;
            collision.collider = otherCollider;
            collision.rigidbody = otherBody;
            // If the other collider belongs to a body, the body's object is reported, which may be
            // a parent of the collider's object.
            collision.gameObject = otherBody ? otherBody->GetGameObject() : otherCollider->GetGameObject();
            collision.transform = collision.gameObject->GetTransform();
            const Vector3 vSelf = self->body ? self->body->preStepVelocity : Vector3(0.0f);
            const Vector3 vOther = other->body ? other->body->preStepVelocity : Vector3(0.0f);
            // Seen from self: falling at (0, -5, 0) onto something static gives (0, 5, 0).
            // Colliders without a body count as standing still.
            collision.relativeVelocity = vOther - vSelf;
            collision.impulse = side == 0 ? p.impulseOnA : -p.impulseOnA;
            // An ended pair's links point into the contact list of the step before, which
            // UpdateContacts has cleared since, so they must not be followed.
            if (kind != EventKind::Exit) {
                for (int c = p.firstContact; c >= 0; c = contacts_[static_cast<size_t>(c)].next) {
                    const ContactRecord& r = contacts_[static_cast<size_t>(c)];
                    ContactPoint cp;
                    // The receiver gets the point on the other collider's surface and a normal
                    // that points towards itself, whichever side it is on.
                    cp.point = side == 0 ? r.pointOnB : r.pointOnA;
                    cp.normal = side == 0 ? r.normalOnB : -r.normalOnB;
                    cp.separation = r.distance;
                    cp.thisCollider = self->collider;
                    cp.otherCollider = otherCollider;
                    collision.contacts.push_back(cp);
                }
            }
        }
        for (auto& [ref, r] : targets) {
            // Tested before each handler, because the one before may have removed a collider of
            // this pair or destroyed or disabled a receiver that was collected earlier.
            if (!p.alive) break;
            if (!ref || !ref->IsActiveAndEnabled()) continue;
            if (p.trigger) {
                switch (kind) {
                    case EventKind::Enter: r->OnTriggerEnter(otherCollider); break;
                    case EventKind::Stay: r->OnTriggerStay(otherCollider); break;
                    case EventKind::Exit: r->OnTriggerExit(otherCollider); break;
                }
            } else {
                switch (kind) {
                    case EventKind::Enter: r->OnCollisionEnter(collision); break;
                    case EventKind::Stay: r->OnCollisionStay(collision); break;
                    case EventKind::Exit: r->OnCollisionExit(collision); break;
                }
            }
        }
        // Gives the larger buffer back for the next delivery, so that not every event has to
        // allocate a list.
        if (receivers_.capacity() < targets.capacity()) {
            targets.clear();
            receivers_ = std::move(targets);
        }
    }
}

}  // namespace engine::detail
