#pragma once

#include <array>
#include <vector>

#include "engine/util/math.h"

namespace engine {

// Triangulates a simple polygon given counter-clockwise by clipping ears, so
// outlines that are not convex come out right; the triangles (indices into
// the points) are counter-clockwise too. Proper ears go first; a straight
// run is clipped only when nothing else is left, so every point stays in
// use and neighbouring faces meet the polygon without gaps.
std::vector<std::array<int, 3>> EarClip(const std::vector<Vector2>& points);

// Twice the signed area: positive when the points go counter-clockwise.
float SignedArea2(const std::vector<Vector2>& points);

}  // namespace engine
