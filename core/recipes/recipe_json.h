#pragma once

#include <nlohmann/json.hpp>

#include "engine/util/json_fields.h"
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

}  // namespace kitchen::recipe_json
