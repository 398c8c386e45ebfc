/*
 * Ties reactive values to preference keys, with one subclass for each kind of stored value. A
 * subclass constructor reads the key through CustomPrefs and hands the result to the base as the
 * initial value. Later stores arrive at its OnValueStored override, which writes the value back
 * under currentPrefsKey. Each read and write pair must use the same stored form, or a value would
 * not survive a restart. Writes pass false for the flush, so someone must call CustomPrefs::Save
 * to force them out.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/reactive/reactive_property.h"
#include "engine/util/json.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/utilities/date_time.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// A reactive value bound to one preference key: it reads the key once when
// built and writes it (without flushing) whenever a different value is
// assigned, or on a forced notification, before subscribers hear of it.
// Several values may share a key; each keeps its own copy.
template <class T>
class PrefsReactiveProperty : public engine::ReactiveProperty<T> {
public:
    using engine::ReactiveProperty<T>::operator=;
    // Assigning one bound value to another would write the target's key with
    // the source's value; copy construction is fine.
    PrefsReactiveProperty(const PrefsReactiveProperty&) = default;
    // Deleting this also deletes the implicit copy assignment of the subclasses.
    PrefsReactiveProperty& operator=(const PrefsReactiveProperty&) = delete;

    const std::string& CurrentPrefsKey() const { return currentPrefsKey; }

protected:
    // Nothing is written back while building, since virtual calls made during base construction do
    // not reach a subclass's OnValueStored. An absent key stays absent until the first store.
    PrefsReactiveProperty(std::string key, T initial)
        : engine::ReactiveProperty<T>(std::move(initial)), currentPrefsKey(std::move(key)) {}

    std::string currentPrefsKey;
};

// The using line is needed in each subclass, because its own implicit assignment operator would
// otherwise hide the inherited one that takes a plain value.
class IntPrefsReactiveProperty : public PrefsReactiveProperty<int> {
public:
    using PrefsReactiveProperty<int>::operator=;
    // The key is copied, not moved, into the first argument: the second argument reads it too, and
    // the order in which the two are evaluated is unspecified. The other subclasses follow the
    // same rule.
    IntPrefsReactiveProperty(std::string key, int defaultValue)
        : PrefsReactiveProperty(key, CustomPrefs::GetInt(key, defaultValue)) {}

protected:
    void OnValueStored(const int& value) override { CustomPrefs::SetInt(currentPrefsKey, value, false); }
};

class FloatPrefsReactiveProperty : public PrefsReactiveProperty<float> {
public:
    using PrefsReactiveProperty<float>::operator=;
    FloatPrefsReactiveProperty(std::string key, float defaultValue)
        : PrefsReactiveProperty(key, CustomPrefs::GetFloat(key, defaultValue)) {}

protected:
    void OnValueStored(const float& value) override { CustomPrefs::SetFloat(currentPrefsKey, value, false); }
};

class StringPrefsReactiveProperty : public PrefsReactiveProperty<std::string> {
public:
    using PrefsReactiveProperty<std::string>::operator=;
    StringPrefsReactiveProperty(std::string key, std::string_view defaultValue)
        : PrefsReactiveProperty(key, CustomPrefs::GetString(key, defaultValue)) {}

protected:
    void OnValueStored(const std::string& value) override { CustomPrefs::SetString(currentPrefsKey, value, false); }
};

class BoolPrefsReactiveProperty : public PrefsReactiveProperty<bool> {
public:
    using PrefsReactiveProperty<bool>::operator=;
    // GetBool tells an absent key from a stored false, so a default of true does not override a
    // saved false.
    BoolPrefsReactiveProperty(std::string key, bool defaultValue)
        : PrefsReactiveProperty(key, CustomPrefs::GetBool(key, defaultValue)) {}

protected:
    void OnValueStored(const bool& value) override { CustomPrefs::SetBool(currentPrefsKey, value, false); }
};

class DateTimePrefsReactiveProperty : public PrefsReactiveProperty<DateTime> {
public:
    using PrefsReactiveProperty<DateTime>::operator=;
    // A stored text that is no valid date gives the default here, and stays in the store until the
    // next write replaces it.
    DateTimePrefsReactiveProperty(std::string key, DateTime defaultValue)
        : PrefsReactiveProperty(key, CustomPrefs::GetDate(key, defaultValue)) {}

protected:
    void OnValueStored(const DateTime& value) override { CustomPrefs::SetDate(currentPrefsKey, value, false); }
};

// Members are stored by name, so reordering the enum keeps saved values readable, while renaming a
// member makes its old text fall back to the default.
template <NamedEnum T>
class EnumPrefsReactiveProperty : public PrefsReactiveProperty<T> {
public:
    using PrefsReactiveProperty<T>::operator=;
    EnumPrefsReactiveProperty(std::string key, T defaultValue)
        : PrefsReactiveProperty<T>(key, CustomPrefs::GetEnumValue(key, defaultValue)) {}

protected:
    // The base depends on T, so currentPrefsKey is found only through this->.
    void OnValueStored(const T& value) override { CustomPrefs::SetEnumValue(this->currentPrefsKey, value, false); }
};

namespace detail {
void WarnUnparsedPrefsJson(std::string_view key, std::string_view error);
}

// A record stored as its JSON text. Text that does not parse gives a
// warning and the default.
template <class T>
class JsonSerializePrefsReactiveProperty : public PrefsReactiveProperty<T> {
public:
    using PrefsReactiveProperty<T>::operator=;
    // Only the default is moved; the key is needed by both arguments.
    JsonSerializePrefsReactiveProperty(std::string key, T defaultValue)
        : PrefsReactiveProperty<T>(key, Read(key, std::move(defaultValue))) {}

protected:
    void OnValueStored(const T& value) override {
        CustomPrefs::SetString(this->currentPrefsKey, engine::json::ToJson(value), false);
    }

private:
    // Static because it runs before the base is built, when no member may be touched.
    static T Read(const std::string& key, T defaultValue) {
        const std::string text = CustomPrefs::GetString(key, CustomPrefs::DefaultStringValue);
        if (text.empty()) return defaultValue;
        // Parsing fills a separate value, so a parse that fails halfway cannot leak a partly
        // filled record into the result. T must be default constructible.
        T value{};
        std::string error;
        if (!engine::json::FromJson(text, value, &error)) {
            detail::WarnUnparsedPrefsJson(key, error);
            return defaultValue;
        }
        return value;
    }
};

}  // namespace kitchen
