#pragma once

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace kitchen::testing {

// Volume enclosed by the triangles; positive when they are wound outwards.
double SignedVolume(const engine::Mesh& mesh);

// Closed and wound one way: every edge, with vertices welded by position,
// is used once in each direction, so exactly two triangles share it.
::testing::AssertionResult ClosedAndOriented(const engine::Mesh& mesh);

}  // namespace kitchen::testing
