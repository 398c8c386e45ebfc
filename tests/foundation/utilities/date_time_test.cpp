/*
 * Pins down how DateTime builds, converts, compares and stores tick counts. Ticks are counted from
 * midnight on 1 January of year 1, and a value also carries a kind that steers the conversions
 * between UTC and local time. Current time and the UTC offset come from a process-wide clock set
 * through SetClock, so tests that need either one install a fixed clock first and the fixture puts
 * the default back afterwards. TryCreate and TryFromBinary report failure by returning false and
 * leave the caller's value as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/utilities/date_time.h"

namespace kitchen {
namespace {

constexpr int64_t kHour = DateTime::TicksPerHour;

class DateTimeTest : public ::testing::Test {
protected:
    // The clock outlives a single test, so without this reset a fixed time would leak into
    // whichever test runs next.
    void TearDown() override { DateTime::SetClock(nullptr); }
};

TEST_F(DateTimeTest, CalendarDatesGiveKnownTicks) {
    DateTime d;
    ASSERT_TRUE(DateTime::TryCreate(1, 1, 1, 0, 0, 0, DateTimeKind::Utc, d));
    EXPECT_EQ(d.Ticks(), 0);
    ASSERT_TRUE(DateTime::TryCreate(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc, d));
    // 719162 days lie between the two dates; at 864,000,000,000 ticks a day that gives this
    // number.
    EXPECT_EQ(d.Ticks(), 621'355'968'000'000'000);
    ASSERT_TRUE(DateTime::TryCreate(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc, d));
    // MaxTicks is the last tick of the year 9999, and second 59 begins TicksPerSecond - 1 ticks
    // before it.
    EXPECT_EQ(d.Ticks(), DateTime::MaxTicks - (DateTime::TicksPerSecond - 1));
    ASSERT_TRUE(DateTime::TryCreate(2024, 2, 29, 0, 0, 0, DateTimeKind::Local, d));
    EXPECT_EQ(d.Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, InvalidCalendarFieldsAreRefused) {
    const DateTime untouched(99);
    DateTime d = untouched;
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29, 0, 0, 0, DateTimeKind::Utc, d));
    // 1900 divides by 100 but not by 400, so it has no 29 February.
    EXPECT_FALSE(DateTime::TryCreate(1900, 2, 29, 0, 0, 0, DateTimeKind::Utc, d));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1, 0, 0, 0, DateTimeKind::Utc, d));
    EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1, 0, 0, 0, DateTimeKind::Utc, d));
    EXPECT_FALSE(DateTime::TryCreate(2024, 4, 31, 0, 0, 0, DateTimeKind::Utc, d));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24, 0, 0, DateTimeKind::Utc, d));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 60, 0, DateTimeKind::Utc, d));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 0, 0, -1, DateTimeKind::Utc, d));
    EXPECT_EQ(d.Ticks(), untouched.Ticks());
}

TEST_F(DateTimeTest, ClockGivesNowAndLocalTime) {
    DateTime::SetClock(std::make_shared<FixedDateTimeClock>(100 * kHour, -5 * kHour));
    EXPECT_EQ(DateTime::UtcNow().Ticks(), 100 * kHour);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // Local time is UTC plus the offset: 100 hours and -5 hours give 95.
    EXPECT_EQ(DateTime::Now().Ticks(), 95 * kHour);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Now().ToUniversalTime().Ticks(), 100 * kHour);
    // Unspecified counts as local going to UTC, as UTC going to local.
    EXPECT_EQ(DateTime(10 * kHour).ToUniversalTime().Ticks(), 15 * kHour);
    EXPECT_EQ(DateTime(10 * kHour).ToLocalTime().Ticks(), 5 * kHour);
    // Clamped at the ends of the range.
    EXPECT_EQ(DateTime(kHour, DateTimeKind::Utc).ToLocalTime().Ticks(), 0);
}

TEST_F(DateTimeTest, EqualityIgnoresKind) {
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(4), DateTime(5));
    // The constructor clamps out-of-range ticks to 0 or MaxTicks instead of failing.
    EXPECT_EQ(DateTime(-3).Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks + 1).Ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, BinaryFormRoundTripsAndRefusesBadData) {
    // A fixed offset keeps the machine's own time zone out of the Local case.
    DateTime::SetClock(std::make_shared<FixedDateTimeClock>(0, 2 * kHour));
    for (const DateTime& d : {DateTime(123, DateTimeKind::Utc), DateTime(456), DateTime(30 * kHour, DateTimeKind::Local),
                              DateTime(DateTime::MaxTicks, DateTimeKind::Utc)}) {
        DateTime back;
        ASSERT_TRUE(DateTime::TryFromBinary(d.ToBinary(), back));
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), d.Kind());
    }
    EXPECT_EQ(DateTime(456).ToBinary(), 456);
    DateTime out(7);
    EXPECT_FALSE(DateTime::TryFromBinary(DateTime::MaxTicks + 1, out));
    // MaxTicks is below 2^62, so setting bit 62 leaves the too-large count in the lower bits
    // intact.
    EXPECT_FALSE(DateTime::TryFromBinary((int64_t{1} << 62) | (DateTime::MaxTicks + 1), out));
    EXPECT_EQ(out.Ticks(), 7);
}

}  // namespace
}  // namespace kitchen
