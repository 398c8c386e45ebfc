/*
 * Scans running sums in order: with sums 2 and 5, a draw of 2.5 gives index 1.
 */
#include "foundation/utilities/array_random_extension.h"

namespace kitchen::detail {

size_t FirstCumulativeAtLeast(const std::vector<float>& cumulative, float r) {
    for (size_t i = 0; i < cumulative.size(); ++i)
        if (r <= cumulative[i]) return i;
    return cumulative.size();
}

}  // namespace kitchen::detail
