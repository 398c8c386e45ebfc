#pragma once

#include <nlohmann/json.hpp>

#include "engine/ui/ui_vertex.h"
#include "engine/util/json_fields.h"
#include "engine/util/math.h"

// JSON forms of the engine's small value types as the value types write
// them: vectors as {"x", "y", "z"}, colours as {"r", "g", "b", "a"} (bytes
// for Color32). Reading keeps the current value of every missing member and
// throws on a member of the wrong type, like the record readers.
namespace kitchen::value_json {

nlohmann::json Write(const engine::Vector2& v);
nlohmann::json Write(const glm::ivec2& v);
nlohmann::json Write(const engine::Vector3& v);
nlohmann::json Write(const engine::Color& c);
nlohmann::json Write(const engine::Color32& c);

void Read(const nlohmann::json& j, engine::Vector2& v);
void Read(const nlohmann::json& j, glm::ivec2& v);
void Read(const nlohmann::json& j, engine::Vector3& v);
void Read(const nlohmann::json& j, engine::Color& c);
void Read(const nlohmann::json& j, engine::Color32& c);

// Reads member key of j into out when present.
template <class T>
void ReadMember(const nlohmann::json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end()) {
        if constexpr (std::is_arithmetic_v<T>)
            engine::json::ReadField(j, key, out);
        else
            Read(*it, out);
    }
}

}  // namespace kitchen::value_json

// A colour reads and writes in its JSON form wherever a record holds one.
template <>
struct nlohmann::adl_serializer<engine::Color> {
    static void to_json(nlohmann::json& j, const engine::Color& c) { j = kitchen::value_json::Write(c); }
    static void from_json(const nlohmann::json& j, engine::Color& c) { kitchen::value_json::Read(j, c); }
};
