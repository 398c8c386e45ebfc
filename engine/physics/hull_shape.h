#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics_mesh_data.h"
#include "engine/physics/shape_desc.h"
#include "engine/util/math.h"

namespace engine::detail {

// What a convex mesh collides as: corner points that, rounded by the margin
// (as the physics library rounds every convex shape), give the hull of the
// mesh's scaled vertices with its edges rounded off. Corners that stand for
// each other are left out, since every contact test walks them all: the
// surface moves in by at most a quarter of the margin for it (further only
// for meshes finer than kMaxPoints corners), never out. Flat or tiny meshes
// keep their points under the thinnest margin.
struct HullShape {
    static constexpr int kMaxPoints = 256;
    std::vector<Vector3> points;
    float margin = 0.0f;
};

HullShape MakeHullShape(const PhysicsMeshData& mesh, const ScaledShape& shape);

// For tests: with a seed other than 0 every hull made from now on has its
// points in an order drawn from the seed (the hulls made before are
// forgotten), to show that what collides does not lean on that order.
void ShuffleHullPoints(uint32_t seed);

}  // namespace engine::detail
