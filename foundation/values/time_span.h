#pragma once

#include <compare>
#include <cstdint>

#include "foundation/utilities/date_time.h"

namespace kitchen {

// A signed duration in ticks of 100 ns, the unit of DateTime, so that spans
// and instants add up exactly.
class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = DateTime::TicksPerSecond;
    static constexpr int64_t TicksPerMinute = DateTime::TicksPerMinute;
    static constexpr int64_t TicksPerHour = DateTime::TicksPerHour;
    static constexpr int64_t TicksPerDay = DateTime::TicksPerDay;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

    // Days, hours, minutes and seconds added up; a total beyond the range
    // of 64-bit ticks is cut to the nearest end of that range.
    static TimeSpan FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds);
    // Fractions are rounded to the nearest tick.
    static TimeSpan FromSeconds(double seconds);

    constexpr int64_t Ticks() const { return ticks_; }

    // The components of the span, each truncated toward zero and carrying
    // the span's sign: 1 h 2 min 5 s has Hours 1, Minutes 2, Seconds 5.
    constexpr int64_t Days() const { return ticks_ / TicksPerDay; }
    constexpr int Hours() const { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan a) { return TimeSpan(-a.ticks_); }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

private:
    int64_t ticks_ = 0;
};

// Instants moved by a span keep their kind; results are clamped to the
// valid range of DateTime.
constexpr DateTime operator+(const DateTime& t, TimeSpan d) {
    return DateTime(t.Ticks() + d.Ticks(), t.Kind());
}
constexpr DateTime operator-(const DateTime& t, TimeSpan d) {
    return DateTime(t.Ticks() - d.Ticks(), t.Kind());
}
// The span between two instants, by their ticks (the kinds are not compared).
constexpr TimeSpan operator-(const DateTime& a, const DateTime& b) {
    return TimeSpan(a.Ticks() - b.Ticks());
}

}  // namespace kitchen
