#pragma once

#include <gtest/gtest.h>

#include "engine/util/math.h"

namespace kitchen::testing {

// Whether two points lie within tolerance of each other, printing both when not.
::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-3f);

}  // namespace kitchen::testing
