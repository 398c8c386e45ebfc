// Syncing: changes made by code (transforms, layers, parents, scale) are
// noticed and carried into Bullet before a step or a query; simulated poses
// are written back after a step.

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/bullet_convert.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

namespace {

constexpr float kRelativeTolerance = 1e-4f;

bool NearlyEqual(const Vector3& a, const Vector3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector3(kRelativeTolerance)));
}
bool NearlyEqual(const Quaternion& a, const Quaternion& b) {
    return std::fabs(glm::dot(a, b)) > 1.0f - 1e-7f;
}

// Kinematic objects (kinematic bodies, triggers and followers) sleep while
// they stand still: awake, Bullet wakes every body touching them at every
// step, so nothing lying on them could ever fall asleep. One moved for a
// step is woken first, so what it touches wakes with it.
void Stir(btCollisionObject& obj, bool& stirred) {
    stirred = true;
    if (obj.getActivationState() != DISABLE_DEACTIVATION) obj.forceActivationState(DISABLE_DEACTIVATION);
}

// The box swept from where the object's bounds are now to where they will be
// at xf.
void SweptBounds(const btCollisionObject& obj, const btTransform& xf, btVector3& lo, btVector3& hi) {
    lo = obj.getBroadphaseHandle()->m_aabbMin;
    hi = obj.getBroadphaseHandle()->m_aabbMax;
    btVector3 toLo, toHi;
    obj.getCollisionShape()->getAabb(xf, toLo, toHi);
    lo.setMin(toLo);
    hi.setMax(toHi);
}

// After a step: one that was not moved for it has stood still for a whole
// step, so its kinematic velocity is zero by now and it may sleep.
void Settle(btCollisionObject& obj, bool& stirred) {
    if (!stirred && obj.getActivationState() != ISLAND_SLEEPING) obj.forceActivationState(ISLAND_SLEEPING);
    stirred = false;
}

}  // namespace

void PhysicsWorld::DetectChanges() {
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
        for (const Transform* expected : rec->chain) {
            if (p != expected) {
                intact = false;
                break;
            }
            p = p->GetParent();
        }
        if (intact && !rec->body && p != nullptr) intact = false;
        if (!intact) {
            rec->attachDirty = true;
            dirty_ = true;
            continue;
        }
        // A collider on a child object moved against its body.
        if ((rec->role == ColliderRole::Solid || rec->role == ColliderRole::Detached) && rec->body &&
            go != rec->body->rb->GetGameObject()) {
            const Vector3 oldPos = rec->relPos;
            const Quaternion oldRot = rec->relRot;
            const btTransform oldRel = rec->rel;
            ComputeRelative(rec, rec->body);
            if (!NearlyEqual(oldPos, rec->relPos) || !NearlyEqual(oldRot, rec->relRot)) {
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

void PhysicsWorld::Teleport(BodyRecord* b, const Vector3& pos, const Quaternion& rot) {
    btRigidBody* body = b->rigid.get();
    const btTransform xf = ToBt(pos, rot) * btTransform(btQuaternion::getIdentity(), ToBt(b->com));
    if (b->rb->isKinematic_) StirAlong(*body, xf, b->stirred);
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
        if (pos != b->lastPos || rot != b->lastRot) Teleport(b, pos, rot);
        if (!stepping) continue;
        btRigidBody* body = b->rigid.get();
        if (b->hasMovePos || b->hasMoveRot) {
            const Vector3 p = b->hasMovePos ? b->movePos : b->lastPos;
            const Quaternion q = b->hasMoveRot ? b->moveRot : b->lastRot;
            b->hasMovePos = b->hasMoveRot = false;
            b->moved = true;
            if (b->rb->isKinematic_) {
                // Bullet derives the kinematic velocity from this move.
                const btTransform xf = ToBt(p, q) * btTransform(btQuaternion::getIdentity(), ToBt(b->com));
                StirAlong(*body, xf, b->stirred);
                body->setWorldTransform(xf);
            } else {
                const btVector3 v = body->getLinearVelocity(), w = body->getAngularVelocity();
                Teleport(b, p, q);
                body->setLinearVelocity(v);
                body->setAngularVelocity(w);
            }
        }
        b->wasActive = body->isActive();
        b->preStepVelocity = FromBt(body->getLinearVelocity());
    }
    for (auto& up : colliders_) {
        ColliderRecord* rec = up.get();
        if (!rec->inWorld) continue;
        btRigidBody* obj = rec->object.get();
        if (rec->role == ColliderRole::Detached && rec->body) {
            if (!rec->body->rigid) continue;
            const btTransform xf = rec->body->rigid->getWorldTransform() * rec->rel;
            if (!(xf == obj->getWorldTransform())) StirAlong(*obj, xf, rec->stirred);
            obj->setWorldTransform(xf);
            if (rec->tag.trigger || !stepping) obj->setInterpolationWorldTransform(xf);
            if (!stepping) bullet_->world.updateSingleAabb(obj);
            continue;
        }
        Vector3 pos;
        Quaternion rot;
        rec->TransformPose(pos, rot);
        if (pos == rec->lastPos && rot == rec->lastRot) continue;
        rec->lastPos = pos;
        rec->lastRot = rot;
        const btTransform xf = ToBt(pos, rot);
        const btVector3 oldMin = obj->getBroadphaseHandle()->m_aabbMin;
        const btVector3 oldMax = obj->getBroadphaseHandle()->m_aabbMax;
        if (rec->role == ColliderRole::Detached) StirAlong(*obj, xf, rec->stirred);
        obj->setWorldTransform(xf);
        obj->setInterpolationWorldTransform(xf);
        bullet_->world.updateSingleAabb(obj);
        if (rec->role == ColliderRole::Static) {
            // Bullet wakes nothing for a static object; what slept on it or
            // lies where it went must not stay hanging.
            btVector3 lo = oldMin, hi = oldMax;
            lo.setMin(obj->getBroadphaseHandle()->m_aabbMin);
            hi.setMax(obj->getBroadphaseHandle()->m_aabbMax);
            WakeBodiesIn(lo, hi);
        }
    }
}

void PhysicsWorld::StirAlong(btCollisionObject& obj, const btTransform& xf, bool& stirred) {
    Stir(obj, stirred);
    // Bullet wakes what touches a moving kinematic object, but a jump that
    // leaves a sleeping body's bounds in one step ends the pair first.
    if (!obj.hasContactResponse() || !obj.getBroadphaseHandle()) return;
    btVector3 lo, hi;
    SweptBounds(obj, xf, lo, hi);
    WakeBodiesIn(lo, hi);
}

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
        if (!rec->inWorld || rec->role != ColliderRole::Detached || !rec->body || !rec->tag.trigger) continue;
        if (!rec->body->rigid || rec->body->rb->isKinematic_) continue;
        const btTransform xf = rec->body->rigid->getWorldTransform() * rec->rel;
        if (!(xf == rec->object->getWorldTransform())) StirAlong(*rec->object, xf, rec->stirred);
        rec->object->setWorldTransform(xf);
        rec->object->setInterpolationWorldTransform(xf);
    }
}

void PhysicsWorld::SettleStill() {
    for (auto& up : bodies_)
        if (up->inWorld && up->rb->isKinematic_) Settle(*up->rigid, up->stirred);
    for (auto& up : colliders_)
        if (up->inWorld && up->role == ColliderRole::Detached) Settle(*up->object, up->stirred);
}

void PhysicsWorld::WriteBack() {
    for (auto& up : bodies_) {
        BodyRecord* b = up.get();
        if (!b->inWorld) continue;
        btRigidBody* body = b->rigid.get();
        if (b->rb->isKinematic_) {
            if (!b->moved) continue;
        } else if (!b->wasActive && !body->isActive() && !b->moved) {
            continue;
        }
        b->moved = false;
        const btTransform& xf = body->getWorldTransform();
        const Quaternion rot = FromBt(xf.getRotation());
        const Vector3 pos = FromBt(xf.getOrigin()) - rot * b->com;
        if (pos == b->lastPos && rot == b->lastRot) continue;
        Transform* t = b->rb->GetTransform();
        t->SetPositionAndRotation(pos, rot);
        b->lastPos = t->GetPosition();
        b->lastRot = t->GetRotation();
    }
}

void PhysicsWorld::SyncTransforms() {
    if (!bullet_) return;
    Flush();
    DetectChanges();
    Flush();
    SyncIn(false);
}

}  // namespace engine::detail
