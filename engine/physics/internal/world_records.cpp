/*
 * Keeps the records that tie colliders and rigidbodies to their Bullet objects, from creation to
 * removal. Changes mostly just set dirty flags on a record and on the world; BuiltBody and
 * BuiltCollider call Flush before they hand a record out. Removal acts at once: the Bullet object
 * leaves the world before its record is freed, and a removed collider's contact pairs are killed
 * first, because they point at the record. Components hold plain pointers to records owned by the
 * world's lists, so these pointers are cleared on removal.
 */
#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_convert.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

// The centre is given in the collider's local space and goes through the transform; a zero centre
// is simply the transform's position, so that work is skipped.
void ColliderRecord::TransformPose(Vector3& pos, Quaternion& rot) const {
    const Transform* t = collider->GetTransform();
    pos = desc.center == Vector3(0.0f) ? t->GetPosition() : t->TransformPoint(desc.center);
    rot = t->GetRotation();
}

// Null for a null component and for one not in the world, so callers use it as a test for being
// registered.
ColliderRecord* PhysicsWorld::RecordOf(const Collider* c) const { return c ? c->record_.get() : nullptr; }
BodyRecord* PhysicsWorld::RecordOf(const Rigidbody* rb) const { return rb ? rb->record_.get() : nullptr; }

// Reuses the slot freed last before taking a new number. A reused slot can repeat the key of an
// old contact pair, which is why RemoveCollider kills the pairs before it frees the slot.
uint32_t PhysicsWorld::AllocSlot() {
    if (!freeSlots_.empty()) {
        const uint32_t s = freeSlots_.back();
        freeSlots_.pop_back();
        return s;
    }
    return nextSlot_++;
}

// Caches whether the collider has any ignored partners. The list is keyed by instance ID, not by
// record, so it outlasts removing and adding the collider again.
void PhysicsWorld::RefreshIgnoreFlag(ColliderRecord* rec) {
    auto it = ignores_.find(rec->collider->GetInstanceID());
    const bool has = it != ignores_.end() && !it->second.empty();
    if (has == rec->hasIgnores) return;
    rec->hasIgnores = has;
    RefreshFilterBits(rec);
}

// Packs what a filter needs to know into one integer. Layer and ignore bits are set just for an
// object with a single collider, since those of a body with several may differ; kSingleBit tells
// the two cases apart.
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
    if (btCollisionObject* obj = ObjectOf(rec))
        if (const auto* tag = static_cast<const ObjectTag*>(obj->getUserPointer())) obj->setUserIndex(FilterBits(*tag));
}

void PhysicsWorld::AddCollider(Collider* c) {
    if (RecordOf(c)) return;
    // Allocated on its own so that its address stays put while colliders_ grows; the tag, the
    // component and the pairs point at it.
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = c;
    rec->slot = AllocSlot();
    rec->order = nextOrder_++;
    rec->tag.single = rec.get();
    // Keeps the layer between 0 and 31, a valid bit of a layer mask: 35 would become 3.
    rec->layer = c->GetGameObject()->GetLayer() & 31;
    // Ignores set up before this record existed are picked up here. It reads rec->collider, so
    // that must be assigned first.
    RefreshIgnoreFlag(rec.get());
    c->record_.set(rec.get());
    colliders_.push_back(std::move(rec));
    dirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    ColliderRecord* rec = RecordOf(c);
    if (!rec) return;
    KillPairsOf(rec);
    DetachCollider(rec);
    freeSlots_.push_back(rec->slot);
    c->record_.set(nullptr);
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [rec](const std::unique_ptr<ColliderRecord>& p) { return p.get() == rec; });
    if (it != colliders_.end()) colliders_.erase(it);
}

// Ignores are held on both sides, so the ID is taken out of each partner's list, and a list left
// empty is dropped. The collider's own entry goes last because the loop is still reading it.
void PhysicsWorld::ColliderDestroyed(Collider* c) {
    const int64_t id = c->GetInstanceID();
    auto it = ignores_.find(id);
    if (it == ignores_.end()) return;
    for (int64_t other : it->second) {
        auto o = ignores_.find(other);
        if (o == ignores_.end()) continue;
        std::erase(o->second, id);
        if (o->second.empty()) ignores_.erase(o);
    }
    ignores_.erase(id);
    // Partners can lose their last ignore here: if B ignored only A, destroying A turns B's flag
    // off.
    for (auto& rec : colliders_) RefreshIgnoreFlag(rec.get());
}

void PhysicsWorld::ColliderShapeChanged(Collider* c) {
    ColliderRecord* rec = RecordOf(c);
    if (!rec) return;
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
    // The velocities live in Bullet while the body is built; they are copied back so the component
    // keeps them after its record is gone. A kinematic body is stored as awake.
    if (b->rigid) {
        rb->velocity_ = FromBt(b->rigid->getLinearVelocity());
        rb->angularVelocity_ = FromBt(b->rigid->getAngularVelocity());
        rb->sleeping_ = !rb->isKinematic_ && b->rigid->getActivationState() == ISLAND_SLEEPING;
    }
    RemoveBodyFromWorld(b);
    for (ColliderRecord* m : b->members) {
        // A detached collider has a Bullet object of its own to remove, while a solid one is part
        // of the body taken out above. Both are marked to be attached afresh.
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
    // A body already marked dirty is left to its rebuild.
    if (b && b->rigid && !b->dirty) ApplyBodyProperties(b);
}

BodyRecord* PhysicsWorld::BuiltBody(const Rigidbody* rb) {
    if (!RecordOf(rb)) return nullptr;
    Flush();
    // Looked up again because Flush may have changed the records. A body without a Bullet object
    // gives null.
    BodyRecord* b = RecordOf(rb);
    return b && b->rigid ? b : nullptr;
}

ColliderRecord* PhysicsWorld::BuiltCollider(const Collider* c) {
    if (!RecordOf(c)) return nullptr;
    Flush();
    return RecordOf(c);
}

// Starts at the collider's own object and climbs, so the nearest body wins. One without a record
// is passed over and the search goes on upwards.
Rigidbody* PhysicsWorld::FindAttachedBody(const Collider* c) {
    for (GameObject* g = c->GetGameObject(); g; g = g->ParentObject())
        for (const auto& comp : g->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->record_.get()) return rb;
    return nullptr;
}

// Marks pairs instead of erasing them: this can run inside an event handler, while Dispatch walks
// the lists by index and Deliver holds a reference into one.
void PhysicsWorld::KillPairsOf(const ColliderRecord* rec) {
    for (auto* list : {&pairs_, &previousPairs_})
        for (PairRecord& p : *list)
            if (p.a == rec || p.b == rec) p.alive = false;
}

void PhysicsWorld::DetachCollider(ColliderRecord* rec) {
    switch (rec->role) {
        case ColliderRole::Solid:
            // A solid shape is part of its body's compound, so the whole body leaves the world and
            // is marked for a rebuild without it.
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
    if (rec->body) std::erase(rec->body->members, rec);
    rec->role = ColliderRole::None;
    rec->body = nullptr;
    rec->tag.body = nullptr;
}

// The inWorld flag makes a second call do nothing. The Bullet body itself is kept, unlike in
// RemoveOwnObject.
void PhysicsWorld::RemoveBodyFromWorld(BodyRecord* b) {
    if (b->inWorld && bullet_) bullet_->world.removeRigidBody(b->rigid.get());
    b->inWorld = false;
}

void PhysicsWorld::RemoveOwnObject(ColliderRecord* rec) {
    if (rec->inWorld && bullet_) bullet_->world.removeRigidBody(rec->object.get());
    rec->inWorld = false;
    // Freed after leaving the world, which would otherwise still point at it.
    rec->object.reset();
}

// A solid collider is represented by its body's object, other roles by their own. Null means it is
// not in the world at present.
btCollisionObject* PhysicsWorld::ObjectOf(const ColliderRecord* rec) const {
    if (rec->role == ColliderRole::Solid) return rec->body && rec->body->inWorld ? rec->body->rigid.get() : nullptr;
    return rec->inWorld ? rec->object.get() : nullptr;
}

// Drops the cached collision data of the object's pairs but keeps the pairs, so Bullet works their
// contacts out anew.
void PhysicsWorld::CleanPairsOf(const ColliderRecord* rec) {
    btCollisionObject* obj = ObjectOf(rec);
    if (!obj || !obj->getBroadphaseHandle()) return;
    bullet_->world.getPairCache()->cleanProxyFromPairs(obj->getBroadphaseHandle(), &bullet_->dispatcher);
}

void PhysicsWorld::CleanAllPairs() {
    btOverlappingPairCache* cache = bullet_->world.getPairCache();
    btBroadphasePairArray& pairs = cache->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) cache->cleanOverlappingPair(pairs[i], &bullet_->dispatcher);
}

}  // namespace engine::detail
