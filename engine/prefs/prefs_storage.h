#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored preference: a key holds exactly one of these types.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

// Where the preference store keeps its entries between runs.
class PrefsStorage {
public:
    virtual ~PrefsStorage() = default;
    // Every stored entry; empty when nothing is stored yet or it cannot be read.
    virtual PrefsEntries LoadAll() = 0;
    // Replaces everything stored by entries. False (and logged) on failure.
    virtual bool WriteAll(const PrefsEntries& entries) = 0;
};

}  // namespace engine
