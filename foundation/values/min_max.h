#pragma once

#include <nlohmann/json.hpp>

#include "engine/ui/ui_vertex.h"
#include "engine/util/math.h"

// Authored ranges of the settings assets and remote records. min and max
// may stand in any order; t is clamped to [0, 1] in every Lerp. The JSON
// form is {"min": ..., "max": ...} with vectors as {"x", "y", "z"} and
// colours as {"r", "g", "b", "a"}.
namespace kitchen {

struct MinMaxInt {
    int min = 0;
    int max = 0;

    MinMaxInt() = default;
    MinMaxInt(int minValue, int maxValue) : min(minValue), max(maxValue) {}

    // Computed in floats, truncated toward zero.
    int Lerp(float t) const;
    // The engine's integer draw over [min, max): max itself never comes out.
    int Random() const;

    friend bool operator==(const MinMaxInt&, const MinMaxInt&) = default;
};

struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    MinMaxFloat() = default;
    MinMaxFloat(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    float Lerp(float t) const;
    // Both bounds included.
    float Random() const;
    bool ContainsValue(float value) const;
    float Clamp(float value) const;

    friend bool operator==(const MinMaxFloat&, const MinMaxFloat&) = default;
};

struct MinMaxVector2 {
    engine::Vector2 min{0.0f};
    engine::Vector2 max{0.0f};

    MinMaxVector2() = default;
    MinMaxVector2(const engine::Vector2& minValue, const engine::Vector2& maxValue)
        : min(minValue), max(maxValue) {}

    engine::Vector2 Lerp(float t) const;

    friend bool operator==(const MinMaxVector2&, const MinMaxVector2&) = default;
};

struct MinMaxVector2Int {
    glm::ivec2 min{0};
    glm::ivec2 max{0};

    MinMaxVector2Int() = default;
    MinMaxVector2Int(const glm::ivec2& minValue, const glm::ivec2& maxValue) : min(minValue), max(maxValue) {}

    friend bool operator==(const MinMaxVector2Int&, const MinMaxVector2Int&) = default;
};

struct MinMaxVector3 {
    engine::Vector3 min{0.0f};
    engine::Vector3 max{0.0f};

    MinMaxVector3() = default;
    MinMaxVector3(const engine::Vector3& minValue, const engine::Vector3& maxValue)
        : min(minValue), max(maxValue) {}

    engine::Vector3 Lerp(float t) const;
    // Three float draws, x then y then z, each with both bounds included.
    engine::Vector3 Random() const;

    friend bool operator==(const MinMaxVector3&, const MinMaxVector3&) = default;
};

struct MinMaxColor32 {
    engine::Color32 min;
    engine::Color32 max;

    MinMaxColor32() = default;
    MinMaxColor32(const engine::Color32& minValue, const engine::Color32& maxValue)
        : min(minValue), max(maxValue) {}

    // Per byte, computed in floats and truncated toward zero.
    engine::Color32 Lerp(float t) const;

    friend bool operator==(const MinMaxColor32&, const MinMaxColor32&) = default;
};

struct MinMaxColor {
    engine::Color min;
    engine::Color max;

    MinMaxColor() = default;
    MinMaxColor(const engine::Color& minValue, const engine::Color& maxValue)
        : min(minValue), max(maxValue) {}

    engine::Color Lerp(float t) const;

    friend bool operator==(const MinMaxColor&, const MinMaxColor&) = default;
};

void to_json(nlohmann::json& j, const MinMaxInt& v);
void from_json(const nlohmann::json& j, MinMaxInt& v);
void to_json(nlohmann::json& j, const MinMaxFloat& v);
void from_json(const nlohmann::json& j, MinMaxFloat& v);
void to_json(nlohmann::json& j, const MinMaxVector2& v);
void from_json(const nlohmann::json& j, MinMaxVector2& v);
void to_json(nlohmann::json& j, const MinMaxVector2Int& v);
void from_json(const nlohmann::json& j, MinMaxVector2Int& v);
void to_json(nlohmann::json& j, const MinMaxVector3& v);
void from_json(const nlohmann::json& j, MinMaxVector3& v);
void to_json(nlohmann::json& j, const MinMaxColor32& v);
void from_json(const nlohmann::json& j, MinMaxColor32& v);
void to_json(nlohmann::json& j, const MinMaxColor& v);
void from_json(const nlohmann::json& j, MinMaxColor& v);

}  // namespace kitchen
