// Contacts: the pairs touching after a step, compared with the step before,
// and the trigger and collision events delivered for them.

#include <utility>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/internal/bullet_convert.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/physics_event_receiver.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

namespace {

// A solid pair touches while a contact lies within this distance; Bullet
// keeps contacts a little apart, and resting ones hover around zero.
constexpr float kTouchDistance = 0.005f;

// The smaller slot goes into the high half, so a pair gets the same key whichever way round Bullet
// reports it: slots 7 and 3, or 3 and 7, both give 3 in the upper 32 bits and 7 in the lower.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

// Finds the collider behind one side of a contact point. An object with a single collider ignores
// the index, which for a mesh may number a triangle. For a body with several, the index is the
// child's place in the compound, so solids must keep the order of the compound's children. An
// index out of range, such as -1, gives null.
ColliderRecord* ChildCollider(const ObjectTag* tag, int index) {
    if (tag->single) return tag->single;
    if (!tag->body || index < 0 || index >= static_cast<int>(tag->body->solids.size())) return nullptr;
    return tag->body->solids[static_cast<size_t>(index)];
}

}  // namespace

// Collects this step's pairs into pairs_, compares them with previousPairs_, then swaps the two.
// On return previousPairs_ therefore holds the current step and pairs_ the one before, which is
// how Dispatch reads them.
void PhysicsWorld::UpdateContacts() {
    pairs_.clear();
    pairIndex_.Clear();
    contacts_.clear();
    // Pairs are tracked even with no receiver alive, so one that appears later gets Stay, not
    // Enter, for colliders already touching. The points and impulses are skipped.
    const bool gather = PhysicsEventReceiver::LiveCount() > 0;
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        // Bullet can keep a manifold for objects whose bounds overlap but whose shapes do not
        // meet.
        if (n == 0) continue;
        const auto* ta = static_cast<const ObjectTag*>(m->getBody0()->getUserPointer());
        const auto* tb = static_cast<const ObjectTag*>(m->getBody1()->getUserPointer());
        if (!ta || !tb) continue;
        const bool trigger = ta->trigger || tb->trigger;
        // A gap of 0.003 counts as touching for a solid pair but not for a trigger, which needs a
        // distance of zero or less.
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
            // Signed distance along B's normal: with the normal pointing up and A's point 0.01
            // below B's, the result is -0.01, a penetration.
            const float distance = (onA - onB).dot(pt.m_normalWorldOnB);
            if (distance > limit) continue;
            // Two single-collider objects form one pair, so one lookup serves all points of the
            // manifold. With a compound, each point can belong to a different child and is looked
            // up anew.
            if (idx < 0 || compound) {
                ca = ChildCollider(ta, pt.m_index0);
                ColliderRecord* cb = ChildCollider(tb, pt.m_index1);
                if (!ca || !cb) continue;
                const uint64_t key = PairKey(ca->slot, cb->slot);
                bool inserted = false;
                // A new key is stored with the index pairs_.size(), so the record must be pushed
                // before anything else is added, or the index would lead to the wrong pair.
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
            // The record keeps the order of the contact that created it. Another manifold may name
            // the same two colliders the other way round; its points are then exchanged and its
            // normal negated, so that normalOnB still points from b towards a.
            const bool swapped = p.a != ca;
            ContactRecord c;
            c.pointOnA = FromBt(swapped ? onB : onA);
            c.pointOnB = FromBt(swapped ? onA : onB);
            c.normalOnB = FromBt(swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
            c.distance = distance;
            // The points of a pair form a linked list through contacts_, newest first. Indices are
            // used because the vector may move its elements as it grows.
            c.next = p.firstContact;
            p.firstContact = static_cast<int>(contacts_.size());
            p.impulseOnA += c.normalOnB * pt.getAppliedImpulse();
            contacts_.push_back(c);
        }
    }
    // Which pairs are new, which go on, which ended.
    exits_.clear();
    for (PairRecord& p : pairs_) {
        const int j = previousIndex_.Find(p.key);
        // A killed pair does not count as a predecessor. If a collider is removed and its slot
        // goes to a new one, the key can match the old pair, but alive is false and the new pair
        // starts with Enter.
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
    // The index has to move together with its list, since it stores positions in that list.
    pairIndex_.Swap(previousIndex_);
}

// Delivers Enter and Stay for the current pairs first, then Exit for the ended ones. exits_ holds
// positions in the older list, which is pairs_ since the swap. The alive flag is read just before
// each delivery, because a handler that removes a collider kills its pairs in both lists.
void PhysicsWorld::Dispatch() {
    if (PhysicsEventReceiver::LiveCount() == 0) return;
    // Handlers may add or remove colliders; index, don't iterate.
    for (size_t i = 0; i < previousPairs_.size(); ++i)
        if (previousPairs_[i].alive) Deliver(previousPairs_[i], previousPairs_[i].stay ? EventKind::Stay : EventKind::Enter);
    for (int j : exits_)
        if (pairs_[static_cast<size_t>(j)].alive) Deliver(pairs_[static_cast<size_t>(j)], EventKind::Exit);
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
        // A collider on the body's own object would otherwise be told twice. For a collider on a
        // child object, both the child's receivers and the body's are called.
        for (GameObject* go : {own, bodyObject == own ? nullptr : bodyObject}) {
            if (!go) continue;
            for (const auto& c : go->Components())
                if (auto* r = ComponentCast<PhysicsEventReceiver>(c.get())) receivers_.emplace_back(c.get(), r);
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
            collision.gameObject = otherBody ? otherBody->GetGameObject() : otherCollider->GetGameObject();
            collision.transform = collision.gameObject->GetTransform();
            // A side without a body counts as standing still. If self moves at (0, -5, 0) onto a
            // static collider, relativeVelocity is (0, 5, 0); the other side sees the opposite
            // sign.
            const Vector3 vSelf = self->body ? self->body->preStepVelocity : Vector3(0.0f);
            const Vector3 vOther = other->body ? other->body->preStepVelocity : Vector3(0.0f);
            collision.relativeVelocity = vOther - vSelf;
            collision.impulse = side == 0 ? p.impulseOnA : -p.impulseOnA;
            // An ended pair's firstContact refers to the contacts_ of its own step, which
            // UpdateContacts has since cleared, so following it here would read points of other
            // pairs.
            if (kind != EventKind::Exit) {
                for (int c = p.firstContact; c >= 0; c = contacts_[static_cast<size_t>(c)].next) {
                    const ContactRecord& r = contacts_[static_cast<size_t>(c)];
                    ContactPoint cp;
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
            // An earlier handler may have removed one of the colliders or changed its trigger
            // flag; the remaining receivers then hear nothing more of this pair.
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
        // Hands the buffer back for the next call, emptied first, unless a handler's own use of
        // receivers_ has left a larger one there.
        if (receivers_.capacity() < targets.capacity()) {
            targets.clear();
            receivers_ = std::move(targets);
        }
    }
}

}  // namespace engine::detail
