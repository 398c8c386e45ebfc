/*
 * Builds spans from authored parts or from seconds, saturating at the ends of the 64-bit tick
 * range instead of overflowing.
 */
#include "foundation/values/time_span.h"

#include <cmath>
#include <limits>

namespace kitchen {

TimeSpan TimeSpan::FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
    // 128-bit sum: the authored parts are 32-bit, but days alone can exceed
    // the tick range.
    const __int128 total =
        static_cast<__int128>(days) * TicksPerDay + static_cast<__int128>(hours) * TicksPerHour +
        static_cast<__int128>(minutes) * TicksPerMinute + static_cast<__int128>(seconds) * TicksPerSecond;
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // Reached from roughly 10.7 million days upwards.
    if (total > kMax) return TimeSpan(kMax);
    if (total < kMin) return TimeSpan(kMin);
    return TimeSpan(static_cast<int64_t>(total));
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
    // Kept just below 2^63, about 9.223e18, because the largest int64_t has no exact double and
    // the cast below must stay in range.
    constexpr double kLimit = 9.2e18;
    // NaN would pass both limit tests and reach the cast, so it becomes a zero span here.
    if (std::isnan(ticks)) return TimeSpan();
    if (ticks >= kLimit) return TimeSpan(std::numeric_limits<int64_t>::max());
    if (ticks <= -kLimit) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace kitchen
