/*
 * Reads and writes typed preferences through engine::PlayerPrefs. Truth values go through the
 * integer calls, and dates and enums through the string calls, so their stored form is decided
 * here and in the header's templates. Setters flush only when asked, which lets a run of writes
 * share one later Save.
 */
#include "foundation/persistence/custom_prefs.h"

#include <charconv>
#include <cstdint>

#include "engine/util/log.h"

namespace kitchen {

int CustomPrefs::GetInt(std::string_view key, int defaultValue) { return engine::PlayerPrefs::GetInt(key, defaultValue); }

float CustomPrefs::GetFloat(std::string_view key, float defaultValue) {
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}

std::string CustomPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

// The sentinel separates an absent key from a stored false: 1010 gives the default, 1 gives true,
// and 0 or another number such as 7 gives false. A stored 1010 would therefore read as absent.
bool CustomPrefs::GetBool(std::string_view key, bool defaultValue) {
    const int stored = GetInt(key, BOOL_UNDEF_INT_VALUE);
    if (stored == BOOL_UNDEF_INT_VALUE) return defaultValue;
    return stored == BOOL_TRUE_INT_VALUE;
}

DateTime CustomPrefs::GetDate(std::string_view key, DateTime defaultValue) {
    const std::string text = GetString(key, DefaultStringValue);
    // Empty text gives the default without a warning.
    if (text.empty()) return defaultValue;
    int64_t packed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, packed);
    DateTime value;
    // The whole text must be a number: "123abc" parses as 123 but stops before the end, so it is
    // refused. TryFromBinary then refuses numbers that are no packed date.
    if (ec != std::errc() || ptr != end || !DateTime::TryFromBinary(packed, value)) {
        engine::Log::Warning("Failed to parse date of key " + std::string(key) + ": " + text);
        return defaultValue;
    }
    return value;
}

void CustomPrefs::SetInt(std::string_view key, int value, bool saveImmediately) {
    engine::PlayerPrefs::SetInt(key, value);
    if (saveImmediately) Save();
}

void CustomPrefs::SetFloat(std::string_view key, float value, bool saveImmediately) {
    engine::PlayerPrefs::SetFloat(key, value);
    if (saveImmediately) Save();
}

void CustomPrefs::SetString(std::string_view key, std::string_view value, bool saveImmediately) {
    engine::PlayerPrefs::SetString(key, value);
    if (saveImmediately) Save();
}

void CustomPrefs::SetBool(std::string_view key, bool value, bool saveImmediately) {
    SetInt(key, value ? TRUE_INT_VALUE : FALSE_INT_VALUE, saveImmediately);
}

// Written as text because the packed form is 64 bits wide and SetInt takes an int. GetDate reads
// the same decimal form back.
void CustomPrefs::SetDate(std::string_view key, DateTime value, bool saveImmediately) {
    SetString(key, std::to_string(value.ToBinary()), saveImmediately);
}

bool CustomPrefs::HasKey(std::string_view key) { return engine::PlayerPrefs::HasKey(key); }

void CustomPrefs::DeleteKey(std::string_view key) {
    engine::PlayerPrefs::DeleteKey(key);
    Save();
}

void CustomPrefs::DeleteAll() {
    engine::PlayerPrefs::DeleteAll();
    Save();
}

void CustomPrefs::Save() { engine::PlayerPrefs::Save(); }

// Kept out of the GetEnumValue template so that the header needs no logging include.
void CustomPrefs::WarnUnparsedEnum(std::string_view typeName, std::string_view key, std::string_view text) {
    engine::Log::Warning("Failed to parse " + std::string(typeName) + " of key " + std::string(key) + ": " +
                         std::string(text));
}

}  // namespace kitchen
