#pragma once

#include <string>
#include <vector>

#include "engine/util/math.h"

namespace engine {

class Mesh;

// Closed meshes made by code, wound outwards, with normals and uvs and split
// vertices along their seams as authored meshes have. Each is a new mesh
// owned by the caller.
struct MeshShapes {
    MeshShapes() = delete;

    // Centred on the origin; four vertices of its own per face.
    static Mesh* Box(const Vector3& size, std::string name = "Box");
    // A surface of revolution about y: profile points (radius, height) from
    // the bottom pole (radius 0) to the top pole (radius 0), turned in
    // slices steps (at least 3).
    static Mesh* Lathe(const std::vector<Vector2>& profile, int slices, std::string name = "Lathe");
    // An ellipsoid of these radii with slices steps round and stacks from
    // pole to pole; 2 x slices x (stacks - 1) triangles.
    static Mesh* Ellipsoid(const Vector3& radii, int slices, int stacks, std::string name = "Ellipsoid");
    // A counter-clockwise outline in x, y (it need not be convex) pushed out
    // along z, depth thick and centred on z = 0.
    static Mesh* Prism(const std::vector<Vector2>& outline, float depth, std::string name = "Prism");
};

}  // namespace engine
