#pragma once

#include <memory>

#include "engine/physics/physics_mesh_data.h"
#include "engine/util/math.h"

namespace engine::detail {

// The shape a collider stands for, in its object's local units.
struct ShapeDesc {
    enum class Kind { None, Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
    Kind kind = Kind::None;
    Vector3 center{0.0f};
    Vector3 size{1.0f};   // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule, end to end
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const PhysicsMeshData> mesh;
};

// The same shape with the object's scale applied, about its own centre.
struct ScaledShape {
    ShapeDesc::Kind kind = ShapeDesc::Kind::None;
    Vector3 halfExtents{0.0f};  // box; meshes: half size of the local bounds
    Vector3 boundsCenter{0.0f};  // meshes: centre of the local bounds
    float radius = 0.0f;
    float halfHeight = 0.0f;  // capsule: half the straight part
    int direction = 1;
    Vector3 scale{1.0f};
};

ScaledShape ScaleShape(const ShapeDesc& desc, const Vector3& scale);
// Volume, for sharing a body's mass among its colliders.
float ShapeVolume(const ScaledShape& shape);
// World bounds of the shape placed at position with rotation.
Bounds ShapeBounds(const ScaledShape& shape, const Vector3& position, const Quaternion& rotation);

}  // namespace engine::detail
