#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace engine::sdk {

// The SDK's table of localised texts of one language, read from
// assets/localization/<language>.json (an object of key -> text). A text may
// hold the places {0} to {4}, filled in with the values given.
class Localization {
public:
    static constexpr size_t kMaxValues = 5;

    // Reads the language's file; a missing or malformed file (or a member that
    // is not a text) is logged and leaves those texts out.
    void Load(std::string_view language);
    bool IsLoaded() const { return loaded_; }
    const std::string& Language() const { return language_; }

    // The text of the key with its places filled in. A missing key gives the
    // key itself, with one warning per key.
    std::string Get(std::string_view key, std::span<const std::string_view> values);

    // Replaces {0}..{4} in text with the values given; places without a value
    // stay as they are.
    static std::string Fill(std::string_view text, std::span<const std::string_view> values);

    void Clear();

private:
    bool loaded_ = false;
    std::string language_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::set<std::string, std::less<>> warnedKeys_;
};

}  // namespace engine::sdk
