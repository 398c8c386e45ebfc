/*
 * Checks observable values that are backed by a preference key. Construction reads the key or
 * falls back to a default, and from then on the property works from its own copy. Assigning a
 * different value writes the key and then tells subscribers, while assigning an equal one does
 * neither. Bad stored text yields the default with a warning. None of these writes asks for a
 * flush, so saving to disk is left to other code.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"
#include "engine/util/json.h"
#include "engine/util/log.h"
#include "foundation/persistence/prefs_reactive_property.h"
#include "tests/support/engine_fixture.h"

namespace kitchen {

KITCHEN_NAMED_ENUM(Mood, int, (Calm, 0), (Happy, 1), (Angry, 2));

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

// Its member defaults differ from the fallback records used below, so a test can tell which of the
// two supplied a value. Equality is needed to compare whole records.
struct DayRecord {
    int day = 1;
    std::vector<int> recipes;
    std::string note = "none";
    friend bool operator==(const DayRecord&, const DayRecord&) = default;
    ENGINE_JSON_RECORD(DayRecord, day, recipes, note)
};

class PrefsPropertyTest : public testing::EngineTest {};

TEST_F(PrefsPropertyTest, BoolOnAbsentKeyHoldsDefaultAndWritesOnlyChanges) {
    BoolPrefsReactiveProperty sound("is_sound_enabled", true);
    EXPECT_TRUE(sound.Value());
    // Falling back to the default does not store it; the key appears with the first real change.
    EXPECT_FALSE(PlayerPrefs::HasKey("is_sound_enabled"));

    sound = true;  // same value: nothing written
    EXPECT_FALSE(PlayerPrefs::HasKey("is_sound_enabled"));

    sound = false;
    EXPECT_EQ(PlayerPrefs::GetInt("is_sound_enabled", 99), 0);
    sound = true;
    EXPECT_EQ(PlayerPrefs::GetInt("is_sound_enabled", 99), 1);
    EXPECT_EQ(prefs->FlushCount(), 0);
}

TEST_F(PrefsPropertyTest, EqualAssignmentNeitherWritesNorNotifies) {
    PlayerPrefs::SetInt("coins_count", 10);
    IntPrefsReactiveProperty coins("coins_count", 0);
    EXPECT_EQ(coins.Value(), 10);

    std::vector<int> seen;
    // Subscribe calls the listener at once with the current value, which is where the single 10 in
    // `seen` comes from. The later equal assignment adds nothing.
    auto sub = coins.Subscribe([&](const int& v) { seen.push_back(v); });
    PlayerPrefs::DeleteKey("coins_count");  // a write would bring it back
    // The comparison is with the held copy, not with the store: the key is gone, but the property
    // still holds 10.
    coins = 10;
    EXPECT_FALSE(PlayerPrefs::HasKey("coins_count"));
    EXPECT_EQ(seen, std::vector<int>{10});
    // Ends the subscription while the locals captured by reference in its lambda are still alive.
    sub.Dispose();
}

TEST_F(PrefsPropertyTest, ChangeIsWrittenBeforeSubscribersHear) {
    IntPrefsReactiveProperty coins("coins_count", 5);
    int storedWhenNotified = -1;
    // The listener reads the raw slot itself. Were the write to come after the notification, it
    // would see the -1 given for an absent key.
    auto sub = coins.SubscribeChanges([&](const int&) { storedWhenNotified = PlayerPrefs::GetInt("coins_count", -1); });
    coins = 8;
    EXPECT_EQ(storedWhenNotified, 8);
    EXPECT_EQ(prefs->FlushCount(), 0);
    sub.Dispose();
}

TEST_F(PrefsPropertyTest, ForcedNotifyWritesTheSameValue) {
    IntPrefsReactiveProperty level("current_level_number", 3);
    int notified = 0;
    auto sub = level.SubscribeChanges([&](const int&) { ++notified; });
    // The key was absent and 3 was just the default, so the forced call is what first stores it.
    // SubscribeChanges does not report the starting value, so the count is exactly 1.
    level.SetValueAndForceNotify(3);
    EXPECT_EQ(PlayerPrefs::GetInt("current_level_number", -1), 3);
    EXPECT_EQ(notified, 1);
    sub.Dispose();
}

TEST_F(PrefsPropertyTest, ValuesOnOneKeyKeepTheirOwnCopies) {
    IntPrefsReactiveProperty a("shared", 1);
    IntPrefsReactiveProperty b("shared", 2);
    a = 5;
    // Properties on one key are not linked: b read the key when it was built and does not hear of
    // a's write. The later c reads 5, because the key exists by then and its default of 0 is not
    // used.
    EXPECT_EQ(b.Value(), 2);
    IntPrefsReactiveProperty c("shared", 0);
    EXPECT_EQ(c.Value(), 5);
    EXPECT_EQ(c.CurrentPrefsKey(), "shared");
}

TEST_F(PrefsPropertyTest, EachKindReadsItsSlotAndWritesOnChange) {
    PlayerPrefs::SetFloat("volume", 0.25f);
    FloatPrefsReactiveProperty volume("volume", 1.0f);
    // 0.25 and 0.5 are exact in binary, so the floats can be compared without a tolerance.
    EXPECT_EQ(volume.Value(), 0.25f);
    volume = 0.5f;
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);

    StringPrefsReactiveProperty name("player_name", "cook");
    EXPECT_EQ(name.Value(), "cook");
    name = std::string("chef");
    EXPECT_EQ(PlayerPrefs::GetString("player_name"), "chef");

    EnumPrefsReactiveProperty<Mood> mood("mood", Mood::Happy);
    EXPECT_EQ(mood.Value(), Mood::Happy);
    EXPECT_FALSE(PlayerPrefs::HasKey("mood"));
    mood = Mood::Angry;
    EXPECT_EQ(PlayerPrefs::GetString("mood"), "Angry");
    // A second property on the same key shows that the stored text can be read back, not just that
    // it was written.
    EnumPrefsReactiveProperty<Mood> moodAgain("mood", Mood::Calm);
    EXPECT_EQ(moodAgain.Value(), Mood::Angry);

    const DateTime start(5 * DateTime::TicksPerDay, DateTimeKind::Utc);
    DateTimePrefsReactiveProperty last("last_visit", start);
    EXPECT_EQ(last.Value(), start);
    const DateTime later(6 * DateTime::TicksPerDay, DateTimeKind::Utc);
    last = later;
    DateTimePrefsReactiveProperty lastAgain("last_visit", start);
    EXPECT_EQ(lastAgain.Value(), later);
    EXPECT_EQ(lastAgain.Value().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(prefs->FlushCount(), 0);
}

TEST_F(PrefsPropertyTest, UnparsableStoredTextGivesDefaultWithWarning) {
    PlayerPrefs::SetString("mood", "Sleepy");
    PlayerPrefs::SetString("last_visit", "not a date");
    // The capture has to come before the properties, since the stored text is parsed, and the
    // warnings logged, while they are constructed.
    LogCapture cap;
    EnumPrefsReactiveProperty<Mood> mood("mood", Mood::Calm);
    DateTimePrefsReactiveProperty last("last_visit", DateTime(42));
    EXPECT_EQ(mood.Value(), Mood::Calm);
    EXPECT_EQ(last.Value(), DateTime(42));
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "Failed to parse Mood of key mood: Sleepy"));
    EXPECT_TRUE(cap.Has(LogLevel::Warning, "Failed to parse date of key last_visit: not a date"));
}

TEST_F(PrefsPropertyTest, JsonRecordReadsAndWritesText) {
    const DayRecord fallback{9, {1}, "fallback"};
    JsonSerializePrefsReactiveProperty<DayRecord> absent("day_progress_data", fallback);
    EXPECT_EQ(absent.Value(), fallback);
    EXPECT_FALSE(PlayerPrefs::HasKey("day_progress_data"));

    absent = DayRecord{2, {4, 5}, "x"};
    // The text is compact, with members in alphabetical order rather than the order of
    // declaration, so "note" comes before "recipes".
    EXPECT_EQ(PlayerPrefs::GetString("day_progress_data"), R"({"day":2,"note":"x","recipes":[4,5]})");

    JsonSerializePrefsReactiveProperty<DayRecord> reread("day_progress_data", fallback);
    EXPECT_EQ(reread.Value(), (DayRecord{2, {4, 5}, "x"}));

    // Members missing from the text keep the record's own defaults.
    PlayerPrefs::SetString("partial", R"({"day":3})");
    JsonSerializePrefsReactiveProperty<DayRecord> partial("partial", fallback);
    // The fallback is used whole or not at all: as this text parses, its {1} and "fallback" play
    // no part.
    EXPECT_EQ(partial.Value(), (DayRecord{3, {}, "none"}));
}

TEST_F(PrefsPropertyTest, JsonThatDoesNotParseGivesDefaultWithWarning) {
    const DayRecord fallback{9, {1}, "fallback"};
    // The three texts are cut short, an array where an object is expected, and an object whose
    // member has the wrong type. One bad member rejects the whole record.
    for (const char* text : {"{\"day\":", "[1,2]", R"({"day":"three"})"}) {
        PlayerPrefs::SetString("day_progress_data", text);
        LogCapture cap;
        JsonSerializePrefsReactiveProperty<DayRecord> p("day_progress_data", fallback);
        EXPECT_EQ(p.Value(), fallback) << text;
        EXPECT_TRUE(cap.HasSubstring("Failed to parse JSON of key day_progress_data: ")) << text;
        // Each failure logs one warning and leaves the stored text as it was.
        EXPECT_EQ(cap.Count(LogLevel::Warning), 1);
        EXPECT_EQ(PlayerPrefs::GetString("day_progress_data"), text);
    }
}

}  // namespace
}  // namespace kitchen
