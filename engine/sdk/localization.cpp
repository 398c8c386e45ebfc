/*
 * Loads one language's JSON object into a key-to-text table and looks texts up in it, filling
 * numbered placeholders. Load always starts from an empty table, so after a failure no text of the
 * previous language remains and Get returns the keys themselves. Problems are logged, not returned
 * to the caller.
 */
#include "engine/sdk/localization.h"

#include "engine/core/assets.h"
#include "engine/util/json.h"
#include "engine/util/log.h"

namespace engine::sdk {

namespace {

// A language code names a file: letters, digits, '-' and '_' only.
bool IsLanguageCode(std::string_view code) {
    // The code becomes part of a path, so slashes and dots are excluded to keep it a single file
    // name inside the localization folder.
    if (code.empty() || code.size() > 16) return false;
    for (char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

}  // namespace

void Localization::Load(std::string_view language) {
    Clear();
    // Set before anything is read: it records that a load was attempted, even if the file turns
    // out missing or malformed.
    loaded_ = true;
    if (IsLanguageCode(language)) {
        language_ = std::string(language);
    } else {
        Log::Warning("Localization language '" + std::string(language) + "' is not a language code; using en");
        language_ = "en";
    }
    const std::string path = "localization/" + language_ + ".json";
    std::string text;
    std::string refused;
    if (!Assets::ReadText(path, text, &refused)) {
        Log::Warning("Localization file " + path +
                     (refused.empty() ? std::string(" not found") : " was not read (" + refused + ")") +
                     "; keys show as they are");
        return;
    }
    json::Value data;
    std::string error;
    if (!json::Parse(text, data, &error) || !data.is_object()) {
        Log::Warning("Localization file " + path + " is malformed (" +
                     (error.empty() ? std::string("not a JSON object") : error) + "); keys show as they are");
        return;
    }
    for (const auto& [key, value] : data.items()) {
        // One bad entry costs only itself; the other keys still load.
        if (value.is_string())
            texts_[key] = value.get<std::string>();
        else
            Log::Warning("Localization file " + path + ": '" + key + "' is not a text; skipped");
    }
}

std::string Localization::Get(std::string_view key, std::span<const std::string_view> values) {
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        // The insert succeeds only the first time, so a key asked for every frame warns once until
        // Clear forgets it.
        if (warnedKeys_.insert(std::string(key)).second)
            Log::Warning("Missing localization key '" + std::string(key) + "' for language " + language_);
        return std::string(key);
    }
    return Fill(it->second, values);
}

std::string Localization::Fill(std::string_view text, std::span<const std::string_view> values) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Matches a brace, one digit below kMaxValues and a closing brace. "{0} left" with the
        // value "3" gives "3 left"; with no values the placeholder stays as written. Inserted
        // values are not scanned again, so braces inside them are kept.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}' && text[i + 1] >= '0' &&
            text[i + 1] < static_cast<char>('0' + kMaxValues)) {
            const size_t index = static_cast<size_t>(text[i + 1] - '0');
            if (index < values.size()) {
                out += values[index];
                // Together with the loop's own step this passes all three characters.
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void Localization::Clear() {
    loaded_ = false;
    language_.clear();
    texts_.clear();
    warnedKeys_.clear();
}

}  // namespace engine::sdk
