// Building: the Bullet shapes, bodies and objects made from the colliders
// and bodies whose records changed.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/hull_shape.h"
#include "engine/physics/internal/bullet_convert.h"
#include "engine/physics/internal/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/util/log.h"

namespace engine::detail {

namespace {

// Velocities below these for two seconds let a body fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// A turn is still when it carries no more energy than the linear threshold:
// a small piece rocking by a hair on a pile would keep the pile awake for ever.
constexpr float kSleepAngularMost = 1.0f;

// Per unit of mass, a turn carries as much energy as the linear threshold when I * w^2 = v^2, so w
// = v / sqrt(I). The largest axis gives the strictest limit. An inertia of 0.04 gives 0.1 / 0.2 =
// 0.5; at 0.01 and below the result stays at 1, at 1 and above it stays at 0.1.
float AngularSleepThreshold(const btVector3& unitInertia) {
    const float most = std::max({unitInertia.x(), unitInertia.y(), unitInertia.z()});
    return std::clamp(kSleepLinear / std::sqrt(most), kSleepAngular, kSleepAngularMost);
}

// Bullet scales velocity by (1 - d)^dt per step; this d gives 1 / (1 + drag dt).
btScalar DampingFor(float drag, float dt) {
    // Written as negated tests so that NaN, too, means no damping.
    if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
    // Drag 1 at a step of 0.02 gives d = 1 - 1.02^-50, about 0.628; Bullet then scales by
    // 0.372^0.02 = 1 / 1.02. Doubles are used because the base lies close to 1 and the exponent is
    // large.
    const double d = 1.0 - std::pow(1.0 + static_cast<double>(drag) * dt, -1.0 / dt);
    return static_cast<btScalar>(std::clamp(d, 0.0, 1.0));
}

bool IsIdentity(const Quaternion& q) {
    // q and -q are the same turn, hence the inner fabs. Turns of less than about 0.16 degrees pass
    // as none.
    return std::fabs(std::fabs(q.w) - 1.0f) < 1e-6f;
}

}  // namespace

void PhysicsWorld::Flush() {
    if (!dirty_ || !bullet_) return;
    // The order of the passes matters, since each marks work for the ones after it. Roles depend
    // on the described kind, a new shape marks its body or object for rebuilding, bodies gather
    // finished shapes, and followers are placed from finished bodies.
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
    // The chain takes the transforms above the collider's own object, up to and including the
    // body's object. Without a body it runs to the root.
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

    ColliderRole role;
    const ShapeDesc::Kind kind = rec->desc.kind;
    // The first match wins: a trigger without a shape is Inert, and a trigger is Detached even
    // when it has no body. A triangle mesh never becomes part of a body's compound; it follows a
    // kinematic body as an object of its own.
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
    // Done before role and body are overwritten, as the call is given nothing but the record.
    DetachCollider(rec);
    rec->role = role;
    rec->body = body;
    rec->tag.body = role == ColliderRole::Static ? nullptr : body;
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

    rec->scale = rec->collider->GetTransform()->GetLossyScale();
    rec->scaled = ScaleShape(rec->desc, rec->scale);
    // Freed from the user to the used: the shape points at the mesh array, which points into the
    // two vectors.
    rec->shape.reset();
    rec->meshArray.reset();
    rec->meshVertices.clear();
    rec->meshIndices.clear();
    const ScaledShape& s = rec->scaled;
    constexpr float kMin = 1e-4f;
    switch (s.kind) {
        case ShapeDesc::Kind::Box:
            // A flat box such as (1, 0, 1) becomes (1, 0.0001, 1), so no side has zero or negative
            // size.
            rec->shape = std::make_unique<btBoxShape>(ToBt(glm::max(s.halfExtents, Vector3(kMin))));
            break;
        case ShapeDesc::Kind::Sphere:
            rec->shape = std::make_unique<btSphereShape>(std::max(s.radius, kMin));
            break;
        case ShapeDesc::Kind::Capsule: {
            const float r = std::max(s.radius, kMin);
            // Bullet's capsule height runs between the centres of the caps. Radius 0.5 and
            // halfHeight 0.5 give h = 1 and a full length of 2.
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
            const HullShape made = MakeHullShape(*rec->desc.mesh, s);
            auto hull = std::make_unique<btConvexHullShape>();
            // Passing false puts off the bounding box, which would otherwise be worked out again
            // for each point. recalcLocalAabb does it once, after setMargin because the box
            // includes the margin.
            for (const Vector3& p : made.points) hull->addPoint(ToBt(p), false);
            hull->setMargin(made.margin);
            hull->recalcLocalAabb();
            rec->shape = std::move(hull);
            break;
        }
        case ShapeDesc::Kind::TriangleMesh: {
            const PhysicsMeshData& m = *rec->desc.mesh;
            // Fewer than three indices make no triangle; the record then keeps no shape and
            // hasShape becomes false below.
            if (m.triangles.size() < 3) break;
            rec->meshVertices.reserve(m.vertices.size() * 3);
            for (const Vector3& v : m.vertices) {
                const Vector3 p = v * s.scale;
                rec->meshVertices.insert(rec->meshVertices.end(), {p.x, p.y, p.z});
            }
            rec->meshIndices = m.triangles;
            // Bullet keeps pointers to these buffers and does not copy them, so both vectors must
            // stay unchanged for as long as the shape lives.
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

// Gives the collider's pose in two frames: relPos is measured from the body's transform, rel from
// its centre of mass, where Bullet has its origin. With the body at x = 1, the collider at x = 3
// and com at 0.5, and no turn, relPos is 2 and rel is 1.5. Lossless only while b->com is current,
// so rel must be redone when com changes.
void PhysicsWorld::ComputeRelative(ColliderRecord* rec, const BodyRecord* b) {
    const Transform* bt = b->rb->GetTransform();
    const Quaternion inv = glm::inverse(bt->GetRotation());
    Vector3 pos;
    Quaternion rot;
    rec->TransformPose(pos, rot);
    rec->relPos = inv * (pos - bt->GetPosition());
    rec->relRot = glm::normalize(inv * rot);
    rec->rel = ToBt(rec->relPos - b->com, rec->relRot);
}

void PhysicsWorld::RebuildBody(BodyRecord* b) {
    b->dirty = false;
    // The old Bullet body leaves the world before its compound is freed further down.
    RemoveBodyFromWorld(b);
    Rigidbody* rb = b->rb;
    const Transform* t = rb->GetTransform();
    const Vector3 pos = t->GetPosition();
    const Quaternion rot = t->GetRotation();

    b->solids.clear();
    for (ColliderRecord* m : b->members)
        if (m->role == ColliderRole::Solid && m->shape) b->solids.push_back(m);
    // relPos and relRot do not depend on com, and they are needed to find it. The rel made here is
    // provisional and is set again once com is known.
    b->com = Vector3(0.0f);
    for (ColliderRecord* m : b->solids) ComputeRelative(m, b);

    // Centre of mass: authored, or the volume-weighted centre of the solids.
    std::vector<float> weights;
    weights.reserve(b->solids.size());
    float total = 0.0f;
    for (ColliderRecord* m : b->solids) {
        // The floor keeps total above zero, so the divisions by it are valid even for shapes
        // without volume.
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
            sum += (m->relPos + m->relRot * m->scaled.boundsCenter) * weights[i];
        }
        // Volumes 3 and 1 centred at x = 0 and x = 4 give (0 * 3 + 4 * 1) / 4 = 1.
        b->com = sum / total;
    }

    // Shape: one child placed at the centre of mass is used as it is.
    btCollisionShape* shape = &b->empty;
    b->compound.reset();
    b->tag.single = nullptr;
    btVector3 inertia(1.0f, 1.0f, 1.0f);
    // Bullet turns a body about its shape's origin, so a lone shape can stand in for the compound
    // only if it is unturned and its origin is exactly the centre of mass. Setting tag.single also
    // lets AllowObjects decide on the whole pair at once.
    if (b->solids.size() == 1 && IsIdentity(b->solids[0]->relRot) && b->solids[0]->relPos == b->com) {
        ColliderRecord* only = b->solids[0];
        shape = only->shape.get();
        b->tag.single = only;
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
                // The first term is the diagonal of R * I * R^T, the second the parallel axis
                // rule. Two equal shapes at x = 1 and x = -1 each add 0.5 * (1 - 1) = 0 about x
                // and 0.5 * 1 about y and z.
                btScalar v = 0.0f;
                for (int j = 0; j < 3; ++j) v += r[k][j] * r[k][j] * local[j];
                inertia[k] += v + share * (d.length2() - d[k] * d[k]);
            }
        }
        shape = b->compound.get();
    }
    // Bullet takes an inertia of zero to mean that the axis cannot turn at all.
    for (int k = 0; k < 3; ++k) inertia[k] = std::max(inertia[k], btScalar(1e-6f));
    // Kept for a mass of 1, so ApplyBodyProperties can change the mass without a rebuild.
    b->unitInertia = FromBt(inertia);
    b->tag.hasShape = shape != &b->empty;
    b->tag.dynamic = !rb->isKinematic_;

    // A fresh Bullet body keeps the motion of the old one.
    btVector3 v = ToBt(rb->velocity_), w = ToBt(rb->angularVelocity_);
    bool sleeping = rb->sleeping_;
    // Once a Bullet body exists its motion is newer than the component's; it is read here, before
    // make_unique below replaces it.
    if (b->rigid) {
        v = b->rigid->getLinearVelocity();
        w = b->rigid->getAngularVelocity();
        // A still kinematic body sleeps too, which says nothing of the body it becomes.
        sleeping = !b->rigid->isKinematicObject() && b->rigid->getActivationState() == ISLAND_SLEEPING;
    }
    btRigidBody::btRigidBodyConstructionInfo info(rb->isKinematic_ ? 0.0f : rb->mass_, nullptr, shape,
                                                  rb->isKinematic_ ? btVector3(0, 0, 0) : inertia * rb->mass_);
    info.m_linearSleepingThreshold = kSleepLinear;
    // Takes the inertia per unit of mass, so heavy and light bodies of one shape fall asleep at
    // the same speeds.
    info.m_angularSleepingThreshold = rb->isKinematic_ ? kSleepAngular : AngularSleepThreshold(inertia);
    b->rigid = std::make_unique<btRigidBody>(info);
    btRigidBody* body = b->rigid.get();
    body->setUserPointer(&b->tag);
    body->setUserIndex(FilterBits(b->tag));
    int flags = body->getCollisionFlags();
    if (!b->tag.hasShape) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (rb->isKinematic_) {
        // Bullet marks a body without mass as static. The flag is exchanged before addRigidBody,
        // which puts static bodies to sleep and leaves them out of its list of moving ones.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        body->setCollisionFlags(flags);
        body->setActivationState(DISABLE_DEACTIVATION);
        b->stirred = true;
    } else {
        body->setCollisionFlags(flags);
        body->setLinearVelocity(v);
        body->setAngularVelocity(w);
    }
    // The offset is applied in the body's own axes. At (0, 2, 0), turned 90 degrees about z, a com
    // of (1, 0, 0) puts the Bullet body at (0, 3, 0).
    const btTransform xf = ToBt(pos, rot) * btTransform(btQuaternion::getIdentity(), ToBt(b->com));
    body->setWorldTransform(xf);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms;
    // keeping them equal stops a rebuild from looking like a jump.
    body->setInterpolationWorldTransform(xf);
    body->setInterpolationLinearVelocity(body->getLinearVelocity());
    body->setInterpolationAngularVelocity(body->getAngularVelocity());
    // Groups are given outright because Bullet's defaults would put static and kinematic bodies in
    // a group that ignores itself. Which pairs form is left to OverlapFilter.
    bullet_->world.addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b->inWorld = true;
    // After addRigidBody, which gives a dynamic body the world's gravity; a body that does not use
    // gravity has it taken away here.
    ApplyBodyProperties(b);
    if (sleeping && !rb->isKinematic_) body->setActivationState(ISLAND_SLEEPING);
    b->lastPos = pos;
    b->lastRot = rot;

    // Followers are placed from the body's frame.
    for (ColliderRecord* m : b->members)
        if (m->role == ColliderRole::Detached) ComputeRelative(m, b);
}

// Needs b->rigid to exist. It works in place, so pose and velocity are kept.
void PhysicsWorld::ApplyBodyProperties(BodyRecord* b) {
    Rigidbody* rb = b->rb;
    btRigidBody* body = b->rigid.get();
    const float dt = Time::FixedDeltaTime();
    dampingDt_ = dt;
    body->setDamping(DampingFor(rb->drag_, dt), DampingFor(rb->angularDrag_, dt));
    const int c = static_cast<int>(rb->constraints_);
    // Bits 1, 2 and 4 lock movement along x, y and z; 8, 16 and 32 lock turning about them. A
    // value of 40 (8 + 32) leaves only turning about y.
    body->setLinearFactor(btVector3((c & 1) ? 0.0f : 1.0f, (c & 2) ? 0.0f : 1.0f, (c & 4) ? 0.0f : 1.0f));
    body->setAngularFactor(btVector3((c & 8) ? 0.0f : 1.0f, (c & 16) ? 0.0f : 1.0f, (c & 32) ? 0.0f : 1.0f));
    // A kinematic body keeps its mass of zero; the lines below would give it a real one.
    if (rb->isKinematic_) return;
    body->setMassProps(rb->mass_, ToBt(b->unitInertia * rb->mass_));
    // setMassProps changes only the inertia in the body's own axes; the world tensor used by the
    // solver has to be worked out again.
    body->updateInertiaTensor();
    if (rb->useGravity_) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(ToBt(gravity_));
    } else {
        // Without the flag a later setGravity on the world would give the body its gravity back.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::RebuildOwnObject(ColliderRecord* rec) {
    rec->objectDirty = false;
    RemoveOwnObject(rec);
    // Solid colliders live in their body and Inert ones nowhere, so for them the work ends with
    // the old object removed.
    if (!rec->shape || (rec->role != ColliderRole::Static && rec->role != ColliderRole::Detached)) return;
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, rec->shape.get(), btVector3(0, 0, 0));
    rec->object = std::make_unique<btRigidBody>(info);
    btRigidBody* obj = rec->object.get();
    obj->setUserPointer(&rec->tag);
    rec->tag.trigger = rec->collider->IsTrigger();
    rec->tag.body = rec->role == ColliderRole::Static ? nullptr : rec->body;
    // The bits are a snapshot of the tag, so its trigger and body fields are filled in first.
    obj->setUserIndex(FilterBits(rec->tag));
    rec->TransformPose(rec->lastPos, rec->lastRot);
    btTransform xf = ToBt(rec->lastPos, rec->lastRot);
    if (rec->role == ColliderRole::Detached) {
        int flags = (obj->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                    btCollisionObject::CF_KINEMATIC_OBJECT;
        // A trigger still produces contacts to report, but the solver does not push on them.
        if (rec->tag.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        obj->setCollisionFlags(flags);
        obj->setActivationState(DISABLE_DEACTIVATION);
        rec->stirred = true;
        if (rec->body) {
            ComputeRelative(rec, rec->body);
            // A follower starts from the pose of the Bullet body, whose origin is the centre of
            // mass, which is why rel is used and not relPos.
            if (rec->body->rigid) xf = rec->body->rigid->getWorldTransform() * rec->rel;
        }
    }
    obj->setWorldTransform(xf);
    obj->setInterpolationWorldTransform(xf);
    bullet_->world.addRigidBody(obj, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    rec->inWorld = true;
}

}  // namespace engine::detail
