#pragma once

#include <compare>
#include <cstdint>
#include <memory>

#include "foundation/utilities/enum_names.h"

namespace kitchen {

KITCHEN_NAMED_ENUM(DateTimeKind, int, (Unspecified, 0), (Utc, 1), (Local, 2));

// Where the current time and the local zone come from. The game reads the
// wall clock only through this, so tests install a fixed one.
class DateTimeClock {
public:
    virtual ~DateTimeClock() = default;
    // Ticks of 100 ns since 0001-01-01 00:00:00 UTC.
    virtual int64_t UtcNowTicks() const = 0;
    // Local time minus UTC, in ticks, at the given UTC instant.
    virtual int64_t LocalOffsetTicks(int64_t utcTicks) const = 0;
};

// A calendar instant: ticks of 100 ns since 0001-01-01 00:00:00 and a kind
// saying whether they count UTC, local or unspecified time. Equality and
// order compare the ticks only, whatever the kind.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks are clamped into that range.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), kind_(kind) {}

    // A calendar date and time of day; false (out untouched) when the fields
    // form no valid date or time in years 1..9999.
    static bool TryCreate(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                          DateTime& out);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    // Unspecified times count as local for ToUniversalTime and as UTC for
    // ToLocalTime. Results are clamped to the valid range.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The packed 64-bit form: bits 0-61 ticks, bits 62-63 the kind. A local
    // time packs the ticks of the same instant in UTC (plus 2^62 when those
    // would be negative) and unpacks to local time again.
    int64_t ToBinary() const;
    // False (out untouched) when the data holds no valid date.
    static bool TryFromBinary(int64_t data, DateTime& out);

    static DateTime Now();
    static DateTime UtcNow();
    // Replaces the clock; null restores the system clock.
    static void SetClock(std::shared_ptr<DateTimeClock> clock);
    static const DateTimeClock& Clock();

    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// A clock standing still at one instant with a fixed zone offset; for tests
// and tools.
class FixedDateTimeClock : public DateTimeClock {
public:
    FixedDateTimeClock(int64_t utcTicks, int64_t offsetTicks) : utcTicks_(utcTicks), offsetTicks_(offsetTicks) {}
    int64_t UtcNowTicks() const override { return utcTicks_; }
    int64_t LocalOffsetTicks(int64_t) const override { return offsetTicks_; }
    void SetUtcNowTicks(int64_t ticks) { utcTicks_ = ticks; }

private:
    int64_t utcTicks_;
    int64_t offsetTicks_;
};

}  // namespace kitchen
