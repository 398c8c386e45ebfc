#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/player_prefs.h"
#include "foundation/utilities/date_time.h"
#include "foundation/utilities/enum_names.h"
#include "foundation/utilities/type_name.h"

namespace kitchen {

// The one way into the preference store: defaults, truth values as 1/0,
// dates as the decimal text of their packed 64-bit form, enums by member
// name, and an optional flush after each write.
class CustomPrefs {
public:
    static constexpr bool DEFAULT_BOOL = false;
    static constexpr int BOOL_TRUE_INT_VALUE = 1;
    // Passed as the integer default when reading a truth value: getting it
    // back means the key is absent.
    static constexpr int BOOL_UNDEF_INT_VALUE = 1010;
    static constexpr int DEFAULT_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0.0f;
    static constexpr int TRUE_INT_VALUE = 1;
    static constexpr int FALSE_INT_VALUE = 0;
    static constexpr std::string_view DefaultStringValue = "";

    CustomPrefs() = delete;

    static int GetInt(std::string_view key, int defaultValue = DEFAULT_INT_VALUE);
    static float GetFloat(std::string_view key, float defaultValue = DEFAULT_FLOAT_VALUE);
    static std::string GetString(std::string_view key, std::string_view defaultValue = DefaultStringValue);
    static bool GetBool(std::string_view key, bool defaultValue = DEFAULT_BOOL);
    // A stored text that is no packed date gives a warning and the default.
    static DateTime GetDate(std::string_view key, DateTime defaultValue);
    // A stored name that is no member of T gives a warning and the default.
    template <NamedEnum T>
    static T GetEnumValue(std::string_view key, T defaultValue);

    static void SetInt(std::string_view key, int value, bool saveImmediately = false);
    static void SetFloat(std::string_view key, float value, bool saveImmediately = false);
    static void SetString(std::string_view key, std::string_view value, bool saveImmediately = false);
    static void SetBool(std::string_view key, bool value, bool saveImmediately = false);
    static void SetDate(std::string_view key, DateTime value, bool saveImmediately = false);
    template <NamedEnum T>
    static void SetEnumValue(std::string_view key, T value, bool saveImmediately = false);

    static bool HasKey(std::string_view key);
    // Both flush at once.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

private:
    static void WarnUnparsedEnum(std::string_view typeName, std::string_view key, std::string_view text);
};

template <NamedEnum T>
T CustomPrefs::GetEnumValue(std::string_view key, T defaultValue) {
    const std::string text = GetString(key, DefaultStringValue);
    if (text.empty()) return defaultValue;
    T value = defaultValue;
    if (!TryParseEnum(text, value)) {
        WarnUnparsedEnum(ShortTypeName<T>(), key, text);
        return defaultValue;
    }
    return value;
}

template <NamedEnum T>
void CustomPrefs::SetEnumValue(std::string_view key, T value, bool saveImmediately) {
    SetString(key, EnumToString(value), saveImmediately);
}

}  // namespace kitchen
