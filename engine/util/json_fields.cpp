/*
 * Holds the throwing and logging shared by the field-reading templates: a wrong type throws, a
 * refused number only warns.
 */
#include "engine/util/json_fields.h"

#include "engine/util/log.h"

namespace engine::json {

void ThrowWrongType(const nlohmann::json& value, const char* expected) {
    // 302 is the library's own id for a type mismatch, so catchers see the same kind of error.
    throw nlohmann::json::type_error::create(
        302, std::string("type must be ") + expected + ", but is " + value.type_name(), &value);
}

void WarnRefused(std::string_view field, const Refusal& refusal) {
    Log::Warning("JSON field \"" + std::string(field) + "\": " + refusal.number + " is not a whole number from " +
                 refusal.range + "; the field keeps its value");
}

void RequireObject(const nlohmann::json& j) {
    if (!j.is_object()) ThrowWrongType(j, "object");
}

}  // namespace engine::json
