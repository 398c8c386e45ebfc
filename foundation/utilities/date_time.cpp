/*
 * Converts between calendar fields, UTC, local time and a packed 64-bit form, with ticks as the
 * common unit. The current time and zone offsets come from one shared clock, so SetClock affects
 * later conversions as well as Now. UTC and local conversions clamp to the valid range, while
 * TryCreate and TryFromBinary reject what does not fit.
 */
#include "foundation/utilities/date_time.h"

#include <chrono>
#include <ctime>

namespace kitchen {
namespace {

// MaxTicks lies below 2^62, which leaves the top two bits free for the kind.
constexpr int64_t kTicksCeiling = int64_t{1} << 62;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
// Local has the value 2, so shifting it by 62 sets bit 63; testing this bit alone recognises local
// data.
constexpr uint64_t kLocalMask = uint64_t{1} << 63;
// 1970-01-01 in ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class SystemClock : public DateTimeClock {
public:
    int64_t UtcNowTicks() const override {
        using namespace std::chrono;
        const auto since = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
            system_clock::now().time_since_epoch());
        return kUnixEpochTicks + since.count();
    }
    int64_t LocalOffsetTicks(int64_t utcTicks) const override {
        const std::time_t seconds = static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / DateTime::TicksPerSecond);
        std::tm local{};
        if (!localtime_r(&seconds, &local)) return 0;
        return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
    }
};

std::shared_ptr<DateTimeClock>& CurrentClock() {
    static std::shared_ptr<DateTimeClock> clock = std::make_shared<SystemClock>();
    return clock;
}

int64_t ClampTicks(int64_t t) { return t < 0 ? 0 : (t > DateTime::MaxTicks ? DateTime::MaxTicks : t); }

// Offset that turns this local time into UTC (local - offset = utc).
int64_t OffsetAtLocal(int64_t localTicks) {
    // The clock expects a UTC instant, so the local time is first used as if it were UTC, and the
    // guess then gives a closer instant to ask about. If the offset rises from 1 to 2 hours at
    // 01:00 UTC, local 01:30 first yields 2, then asks at 23:30 the day before and gets 1.
    const DateTimeClock& c = DateTime::Clock();
    const int64_t guess = c.LocalOffsetTicks(ClampTicks(localTicks));
    return c.LocalOffsetTicks(ClampTicks(localTicks - guess));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

bool DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                         DateTime& out) {
    static constexpr int kDaysBefore[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    const int monthDays = kDaysBefore[month] - kDaysBefore[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
    if (day < 1 || day > monthDays) return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
    const int64_t y = year - 1;
    // Full years before this one add 365 days each plus their leap days. For 1970-01-01 that is
    // 718685 + 492 - 19 + 4 = 719162 days, which matches kUnixEpochTicks.
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBefore[month - 1] + day - 1;
    if (month > 2 && IsLeap(year)) ++days;
    out = DateTime(days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond, kind);
    return true;
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks_ - OffsetAtLocal(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + Clock().LocalOffsetTicks(ticks_)), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Local) {
        // Left unclamped, unlike in ToUniversalTime, so the earliest local times survive packing:
        // 01:00 on the first day at offset +2 h is stored as 2^62 minus one hour.
        int64_t utc = ticks_ - OffsetAtLocal(ticks_);
        if (utc < 0) utc += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalMask);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | (static_cast<uint64_t>(kind_) << 62));
}

bool DateTime::TryFromBinary(int64_t data, DateTime& out) {
    const uint64_t bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (bits & kLocalMask) {
        // Ticks just below the ceiling are a negative UTC instant.
        if (ticks > kTicksCeiling - TicksPerDay) ticks -= kTicksCeiling;
        // The offset comes from the clock in use while reading, so data packed in another zone
        // keeps its instant but may show a different time of day.
        ticks += Clock().LocalOffsetTicks(ClampTicks(ticks));
        // A sum still below zero moves up one day: -1 h becomes 23:00 on the first day.
        if (ticks < 0) ticks += TicksPerDay;
        if (ticks < 0 || ticks > MaxTicks) return false;
        out = DateTime(ticks, DateTimeKind::Local);
        return true;
    }
    if (ticks > MaxTicks) return false;
    // Bit 63 is clear here, so the shift yields only 0 or 1, Unspecified or Utc.
    out = DateTime(ticks, static_cast<DateTimeKind>(bits >> 62));
    return true;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::UtcNow() { return DateTime(ClampTicks(Clock().UtcNowTicks()), DateTimeKind::Utc); }

void DateTime::SetClock(std::shared_ptr<DateTimeClock> clock) {
    CurrentClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

const DateTimeClock& DateTime::Clock() { return *CurrentClock(); }

}  // namespace kitchen
