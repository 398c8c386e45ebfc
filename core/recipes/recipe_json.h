#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/util/json_fields.h"
#include "engine/util/log.h"
#include "foundation/values/value_json.h"

namespace kitchen::recipe_json {

// Reads member key of j into out when it is present and not null; a member
// of the wrong type throws, so that the record being read fails as a whole,
// and a number out of the field's range is refused with a warning. Colours
// read in their value_json form.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    engine::json::ReadFieldUnlessNull(j, key, out);
}

// As Read, for one member of a settings asset: a malformed member is logged
// as "<owner>: <key> is malformed (...); it keeps its value" and out keeps
// what it held, so the asset's other members are still read.
template <class T>
void ReadOrKeep(const nlohmann::json& j, std::string_view owner, const char* key, T& out) {
    try {
        Read(j, key, out);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(owner) + ": " + key + " is malformed (" + e.what() + "); it keeps its value");
    }
}

}  // namespace kitchen::recipe_json
