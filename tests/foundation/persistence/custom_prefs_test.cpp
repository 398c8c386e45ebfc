/*
 * Checks the typed preference calls against the raw PlayerPrefs slots beneath them: what they
 * store, what they give back, and when they flush. Many tests write through one layer and read
 * through the other, which pins the stored format as well as the round trip. The fixture swaps in
 * a fixed clock with a known UTC offset, because the text stored for a local date depends on that
 * offset. Text that cannot be parsed must give the caller's default and a warning.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {

// The type name and value names matter here: "Beach" is the text stored for the value, and "Place"
// appears in the parse warning. Beach being 2 lets a test show that the number is not accepted in
// place of the name.
KITCHEN_NAMED_ENUM(Place, int, (None, 0), (Default, 1), (Beach, 2));

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

// One hour in ticks, the unit of both the clock's offset and the expected packed dates.
constexpr int64_t kHour = DateTime::TicksPerHour;

class CustomPrefsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Local time is UTC+3 and now is 2024-05-01 12:00 UTC.
        DateTime now;
        ASSERT_TRUE(DateTime::TryCreate(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc, now));
        DateTime::SetClock(std::make_shared<FixedDateTimeClock>(now.Ticks(), 3 * kHour));
    }
    void TearDown() override {
        // The clock is static state shared by the whole process, so it is put back before the next
        // test runs.
        DateTime::SetClock(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(CustomPrefsTest, DefaultsForAbsentKeys) {
    EXPECT_EQ(CustomPrefs::GetInt("k"), 0);
    EXPECT_EQ(CustomPrefs::GetInt("k", 5), 5);
    EXPECT_EQ(CustomPrefs::GetFloat("k"), 0.0f);
    EXPECT_EQ(CustomPrefs::GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(CustomPrefs::GetString("k"), "");
    EXPECT_EQ(CustomPrefs::GetString("k", "x"), "x");
    EXPECT_FALSE(CustomPrefs::GetBool("k"));
    EXPECT_TRUE(CustomPrefs::GetBool("k", true));
}

TEST_F(CustomPrefsTest, BoolReadsStoredIntegers) {
    struct Case {
        int stored;
        bool defaultValue;
        bool expected;
    };
    // Stored 1 reads as true, while 0, 2 and -1 read as false even when the default is true. A
    // stored 1010 gives back the default, whichever it is, just as an absent key would.
    const Case cases[] = {
        {1, false, true}, {0, true, false}, {2, true, false}, {-1, true, false}, {1010, true, true}, {1010, false, false},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("flag", c.stored);
        EXPECT_EQ(CustomPrefs::GetBool("flag", c.defaultValue), c.expected) << "stored " << c.stored;
    }
}

TEST_F(CustomPrefsTest, SetBoolWritesOneOrZero) {
    CustomPrefs::SetBool("flag", false, false);
    // The default 99 tells a stored 0 apart from a key that was not written at all.
    EXPECT_EQ(PlayerPrefs::GetInt("flag", 99), 0);
    EXPECT_FALSE(CustomPrefs::GetBool("flag", true));
    CustomPrefs::SetBool("flag", true, false);
    EXPECT_EQ(PlayerPrefs::GetInt("flag", 99), 1);
}

TEST_F(CustomPrefsTest, OnlyAskedWritesAndDeletesFlush) {
    CustomPrefs::SetInt("a", 1, false);
    CustomPrefs::SetFloat("b", 1.5f, false);
    CustomPrefs::SetString("c", "x", false);
    CustomPrefs::SetBool("d", true, false);
    EXPECT_EQ(prefs->FlushCount(), 0);

    CustomPrefs::SetInt("a", 2, true);
    EXPECT_EQ(prefs->FlushCount(), 1);
    // Key "c" was written earlier without asking for a flush, and is in the store once the write
    // of "a" has flushed.
    EXPECT_TRUE(prefs->Contents().contains("c"));

    // Deleting takes no flush flag: DeleteKey and DeleteAll each add one to the count by
    // themselves.
    CustomPrefs::DeleteKey("a");
    EXPECT_EQ(prefs->FlushCount(), 2);
    EXPECT_FALSE(prefs->Contents().contains("a"));
    EXPECT_FALSE(CustomPrefs::HasKey("a"));
    EXPECT_EQ(CustomPrefs::GetInt("a", 7), 7);

    CustomPrefs::DeleteAll();
    EXPECT_EQ(prefs->FlushCount(), 3);
    EXPECT_TRUE(prefs->Contents().empty());
    EXPECT_EQ(CustomPrefs::GetString("c", "gone"), "gone");
    EXPECT_EQ(CustomPrefs::GetFloat("b", -1.0f), -1.0f);
    EXPECT_FALSE(CustomPrefs::GetBool("d", false));

    // Save flushes even though nothing was written since DeleteAll, taking the count from 3 to 4.
    CustomPrefs::Save();
    EXPECT_EQ(prefs->FlushCount(), 4);
}

TEST_F(CustomPrefsTest, DateAbsentOrEmptyGivesDefault) {
    const DateTime fallback(12345, DateTimeKind::Utc);
    EXPECT_EQ(CustomPrefs::GetDate("date", fallback), fallback);
    // An empty stored string counts as no date, the same as a missing key.
    PlayerPrefs::SetString("date", "");
    EXPECT_EQ(CustomPrefs::GetDate("date", fallback), fallback);
}

TEST_F(CustomPrefsTest, DatesRoundTripAsTheSameInstant) {
    DateTime utc, local, unspecified;
    ASSERT_TRUE(DateTime::TryCreate(2023, 12, 31, 23, 59, 58, DateTimeKind::Utc, utc));
    ASSERT_TRUE(DateTime::TryCreate(2024, 2, 29, 8, 30, 0, DateTimeKind::Local, local));
    ASSERT_TRUE(DateTime::TryCreate(1999, 1, 1, 0, 0, 0, DateTimeKind::Unspecified, unspecified));
    // A local time so early that its UTC instant lies before year 1.
    const DateTime earlyLocal(kHour, DateTimeKind::Local);
    for (const DateTime& d : {utc, local, unspecified, earlyLocal, DateTime::MaxValue()}) {
        CustomPrefs::SetDate("date", d, false);
        const DateTime back = CustomPrefs::GetDate("date", DateTime());
        // Ticks and kind are compared one by one, so a date that came back with the right time but
        // the wrong kind would fail.
        EXPECT_EQ(back.Ticks(), d.Ticks());
        EXPECT_EQ(back.Kind(), d.Kind());
    }
}

TEST_F(CustomPrefsTest, DateTextIsThePackedForm) {
    const DateTime utc(1000, DateTimeKind::Utc);
    CustomPrefs::SetDate("date", utc, false);
    // The text is a signed 64-bit decimal with the kind in the top two bits and the ticks below.
    // UTC sets bit 62, so 1000 ticks are stored as 2^62 + 1000.
    EXPECT_EQ(PlayerPrefs::GetString("date"), std::to_string((int64_t{1} << 62) + 1000));

    // Local time packs the UTC ticks with the top bit set: a negative number.
    const DateTime local(10 * kHour, DateTimeKind::Local);
    CustomPrefs::SetDate("date", local, false);
    // 10:00 local at UTC+3 is 07:00 UTC, hence 7 hours of ticks under the top bit. Changing the
    // fixture's offset changes this number.
    const uint64_t packed = (uint64_t{1} << 63) | static_cast<uint64_t>(7 * kHour);
    EXPECT_EQ(PlayerPrefs::GetString("date"), std::to_string(static_cast<int64_t>(packed)));

    // Local one hour after year 1 began is UTC two hours before it.
    CustomPrefs::SetDate("date", DateTime(kHour, DateTimeKind::Local), false);
    // 1 hour minus the offset of 3 is -2 hours, which does not fit in the tick bits. Adding 2^62
    // wraps it into their range and leaves bit 62 clear, so the value still reads as local.
    const uint64_t wrapped = (uint64_t{1} << 63) | static_cast<uint64_t>((int64_t{1} << 62) - 2 * kHour);
    EXPECT_EQ(PlayerPrefs::GetString("date"), std::to_string(static_cast<int64_t>(wrapped)));
}

TEST_F(CustomPrefsTest, DateThatDoesNotParseWarnsAndGivesDefault) {
    const DateTime fallback(777, DateTimeKind::Utc);
    // Ticks beyond the last representable date, a number with trailing text,
    // text, a number too large for 64 bits.
    for (const char* text : {"3155378976000000000", "12x", "abc", "99999999999999999999", " 5"}) {
        PlayerPrefs::SetString("date", text);
        // A fresh capture for each text means a warning left by the previous one cannot satisfy
        // the check. The leading space in " 5" is refused too, so the whole text has to be the
        // number.
        LogCapture cap;
        EXPECT_EQ(CustomPrefs::GetDate("date", fallback), fallback) << text;
        EXPECT_TRUE(cap.Has(LogLevel::Warning, std::string("Failed to parse date of key date: ") + text));
        EXPECT_EQ(PlayerPrefs::GetString("date"), text);  // the stored text is kept
    }
}

TEST_F(CustomPrefsTest, EnumsAreStoredByName) {
    EXPECT_EQ(CustomPrefs::GetEnumValue("hub", Place::Default), Place::Default);
    CustomPrefs::SetEnumValue("hub", Place::Beach, false);
    EXPECT_EQ(PlayerPrefs::GetString("hub"), "Beach");
    EXPECT_EQ(CustomPrefs::GetEnumValue("hub", Place::None), Place::Beach);
    EXPECT_EQ(prefs->FlushCount(), 0);
    CustomPrefs::SetEnumValue("hub", Place::None, true);
    EXPECT_EQ(prefs->FlushCount(), 1);
}

TEST_F(CustomPrefsTest, EnumNameThatDoesNotParseWarnsAndGivesDefault) {
    // Matching is exact: wrong case, a trailing space, the numeric value of Beach and an unknown
    // name all fail.
    for (const char* text : {"beach", "Beach ", "2", "Mountains"}) {
        PlayerPrefs::SetString("hub", text);
        LogCapture cap;
        EXPECT_EQ(CustomPrefs::GetEnumValue("hub", Place::Default), Place::Default) << text;
        EXPECT_TRUE(cap.Has(LogLevel::Warning, std::string("Failed to parse Place of key hub: ") + text));
    }
    PlayerPrefs::SetString("hub", "");
    LogCapture cap;
    EXPECT_EQ(CustomPrefs::GetEnumValue("hub", Place::Beach), Place::Beach);
    // Empty text gives the default silently, unlike text that fails to parse.
    EXPECT_EQ(cap.Count(), 0);
}

}  // namespace
}  // namespace kitchen
