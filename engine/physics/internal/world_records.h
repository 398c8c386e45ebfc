#pragma once
// What the physics world keeps for each collider and body, and what each
// Bullet object it makes stands for.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/shape_desc.h"
#include "engine/util/math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

namespace detail {

struct BodyRecord;
struct ColliderRecord;

// What a Bullet object stands for (its user pointer).
struct ObjectTag {
    BodyRecord* body = nullptr;        // the body it moves with; none when static
    ColliderRecord* single = nullptr;  // its one collider; none for a body's compound
    bool dynamic = false;              // the Bullet body of a body that is not kinematic
    bool trigger = false;
    bool hasShape = false;
};

// How a collider takes part.
enum class ColliderRole {
    None,      // not placed yet
    Static,    // its own static object
    Solid,     // a shape of its body's object
    Detached,  // its own object following its body or transform: triggers, triangle meshes of kinematic bodies
    Inert,     // no shape, or a triangle mesh on a dynamic body
};

struct ColliderRecord {
    Collider* collider = nullptr;
    uint32_t slot = 0;   // small id, reused after removal
    uint64_t order = 0;  // registration order
    ColliderRole role = ColliderRole::None;
    BodyRecord* body = nullptr;

    ShapeDesc desc;
    ScaledShape scaled;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;

    std::unique_ptr<btRigidBody> object;  // own Bullet object (Static, Detached)
    bool inWorld = false;
    // Placed somewhere new for the coming step; unmoved, the object sleeps.
    bool stirred = false;
    ObjectTag tag;

    bool descDirty = true;
    bool shapeDirty = true;
    bool attachDirty = true;
    bool objectDirty = false;
    bool hasIgnores = false;

    // What was seen at the last check, to notice changes made by code.
    int layer = 0;
    Vector3 scale{1.0f};
    std::vector<const Transform*> chain;  // parents walked to find the body
    Vector3 lastPos{0.0f};                // collider pose (Static, Detached without body)
    Quaternion lastRot{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 relPos{0.0f};  // pose in the body object's frame (Solid, Detached)
    Quaternion relRot{1.0f, 0.0f, 0.0f, 0.0f};
    btTransform rel = btTransform::getIdentity();  // pose in the body's centre-of-mass frame
    uint32_t queryStamp = 0;

    // The collider's pose as its transform gives it (its centre applied).
    void TransformPose(Vector3& pos, Quaternion& rot) const;
};

struct BodyRecord {
    Rigidbody* rb = nullptr;
    uint64_t order = 0;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    ObjectTag tag;
    std::vector<ColliderRecord*> members;  // every attached collider, in attach order
    std::vector<ColliderRecord*> solids;   // the compound's children, in order
    bool inWorld = false;
    bool dirty = true;
    Vector3 com{0.0f};          // in the body object's frame
    Vector3 unitInertia{1.0f};  // per unit of mass
    Vector3 lastPos{0.0f};      // object pose written or seen last
    Quaternion lastRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool hasMovePos = false, hasMoveRot = false, moved = false;
    Vector3 movePos{0.0f};
    Quaternion moveRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool wasActive = false;
    // A kinematic body moved for the coming step; unmoved, it sleeps.
    bool stirred = false;
    Vector3 preStepVelocity{0.0f};
};

}  // namespace detail
}  // namespace engine
