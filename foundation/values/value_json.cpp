/*
 * Turns small vectors and colours into JSON objects with one member per component, and back. Each
 * Read first insists on an object, then replaces the components whose members are present: {"x":
 * 5} read into (1, 2) gives (5, 2). Components are stored one at a time, so a throw at a later
 * member leaves the earlier ones already replaced.
 */
#include "foundation/values/value_json.h"

#include <stdexcept>
#include <string>

namespace kitchen::value_json {
namespace {

// Needed because find() on a non-object JSON value just reports the key as missing: without this
// check an array or a number would pass as an object with no members and leave the target
// unchanged.
void RequireObject(const nlohmann::json& j, const char* what) {
    if (!j.is_object())
        throw std::invalid_argument(std::string(what) + " must be an object, got " + j.dump());
}

// Gives back current when the key is absent, so callers can assign the result unconditionally. The
// error text carries both the key and the offending value.
uint8_t ReadByte(const nlohmann::json& j, const char* key, uint8_t current) {
    auto it = j.find(key);
    if (it == j.end()) return current;
    uint8_t value = current;
    if (engine::json::ReadValue(*it, value))
        throw std::out_of_range(std::string("colour byte ") + key + " out of 0..255: " + it->dump());
    return value;
}

}  // namespace

nlohmann::json Write(const engine::Vector2& v) {
    return {{"x", v.x}, {"y", v.y}};
}
nlohmann::json Write(const glm::ivec2& v) {
    return {{"x", v.x}, {"y", v.y}};
}
nlohmann::json Write(const engine::Vector3& v) {
    return {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
nlohmann::json Write(const engine::Color& c) {
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
nlohmann::json Write(const engine::Color32& c) {
    return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}

void Read(const nlohmann::json& j, engine::Vector2& v) {
    RequireObject(j, "a vector");
    ReadMember(j, "x", v.x);
    ReadMember(j, "y", v.y);
}

void Read(const nlohmann::json& j, glm::ivec2& v) {
    RequireObject(j, "a vector");
    ReadMember(j, "x", v.x);
    ReadMember(j, "y", v.y);
}

void Read(const nlohmann::json& j, engine::Vector3& v) {
    RequireObject(j, "a vector");
    ReadMember(j, "x", v.x);
    ReadMember(j, "y", v.y);
    ReadMember(j, "z", v.z);
}

void Read(const nlohmann::json& j, engine::Color& c) {
    RequireObject(j, "a colour");
    ReadMember(j, "r", c.r);
    ReadMember(j, "g", c.g);
    ReadMember(j, "b", c.b);
    ReadMember(j, "a", c.a);
}

void Read(const nlohmann::json& j, engine::Color32& c) {
    RequireObject(j, "a colour");
    c.r = ReadByte(j, "r", c.r);
    c.g = ReadByte(j, "g", c.g);
    c.b = ReadByte(j, "b", c.b);
    c.a = ReadByte(j, "a", c.a);
}

}  // namespace kitchen::value_json
