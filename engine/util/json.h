#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

// ENGINE_JSON_RECORD, ENGINE_JSON_RECORD_EXTERNAL and ENGINE_JSON_FIELDS make
// records readable and writable as JSON objects whose member names are the
// field names; nested records, std::vector lists and
// std::map<std::string, T> fields work; enums are written as their numbers.
#include "engine/util/json_fields.h"

namespace engine::json {

using Value = nlohmann::json;

// Deepest nesting of arrays and objects Parse accepts. Authored files stay far
// below it; values of at most this depth are safe to copy, compare and write,
// which all recurse.
inline constexpr int kMaxDepth = 64;

// Parses text into out. On malformed text, or text nested deeper than
// kMaxDepth, returns false, leaves out as it was and, when given, puts the
// reason in *error. Never throws, never logs.
bool Parse(std::string_view text, Value& out, std::string* error = nullptr) noexcept;

// Reads a record (or list, map, number...) from JSON text. On malformed text
// or a member of the wrong type returns false and leaves out unchanged, with
// the reason in *error when given. Never throws and never logs: the caller
// knows what it was reading and logs that.
template <class T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) noexcept {
    try {
        Value parsed;
        if (!Parse(text, parsed, error)) return false;
        T value = parsed.get<T>();
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    } catch (...) {
        if (error) *error = "unknown error";
    }
    return false;
}

// Writes value as JSON text: compact by default, indented by two spaces when
// pretty. Invalid UTF-8 in strings is replaced rather than thrown on.
template <class T>
std::string ToJson(const T& value, bool pretty = false) {
    return Value(value).dump(pretty ? 2 : -1, ' ', false, Value::error_handler_t::replace);
}

}  // namespace engine::json
