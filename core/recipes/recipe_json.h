#pragma once

#include <nlohmann/json.hpp>

#include "engine/util/json_fields.h"
#include "engine/util/math.h"
#include "foundation/values/value_json.h"

namespace kitchen::recipe_json {

// Reads member key of j into out when it is present and not null; a member
// of the wrong type throws, so that the record being read fails as a whole,
// and a number out of the field's range is refused with a warning.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    engine::json::ReadFieldUnlessNull(j, key, out);
}

inline void Read(const nlohmann::json& j, const char* key, engine::Color& out) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    value_json::Read(*it, out);
}

}  // namespace kitchen::recipe_json
