#pragma once

#include <vector>

#include "engine/util/math.h"

namespace engine {

// Geometry a mesh collider is built from: positions in the object's local
// space and three vertex indices per triangle.
struct PhysicsMeshData {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

}  // namespace engine
