/*
 * Compares the distance, not each axis: 0.0008 off on all three is about 0.0014, beyond the
 * default tolerance.
 */
#include "tests/support/vector_near.h"

namespace kitchen::testing {

::testing::AssertionResult Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance) {
    // A NaN distance fails this comparison.
    if (engine::math::Distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

}  // namespace kitchen::testing
