/*
 * Interpolates, samples, tests and serialises pairs of bounds. The Lerp methods clamp t to [0, 1]
 * before using it, and compute min plus a share of the signed difference, so a descending pair
 * simply runs downwards. The JSON functions all pass through one pair of templates, which keeps
 * the shape of a range the same for numbers, vectors and colours.
 */
#include "foundation/values/min_max.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/util/random.h"
#include "foundation/values/value_json.h"

namespace kitchen {
namespace {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

float LerpFloat(float min, float max, float t) {
    return min + Clamp01(t) * (max - min);
}

// The difference is taken in floats because it may be negative: from 200 to 100 at t 0.25 gives
// 200 + 0.25 * -100 = 175.
uint8_t LerpByte(uint8_t min, uint8_t max, float t) {
    return static_cast<uint8_t>(
        std::trunc(static_cast<float>(min) + Clamp01(t) * (static_cast<float>(max) - min)));
}

template <class T>
void WriteRange(nlohmann::json& j, const T& min, const T& max) {
    // Plain numbers are stored as they are; vectors and colours need value_json to turn them into
    // objects.
    if constexpr (std::is_arithmetic_v<T>)
        j = {{"min", min}, {"max", max}};
    else
        j = {{"min", value_json::Write(min)}, {"max", value_json::Write(max)}};
}

template <class T>
void ReadRange(const nlohmann::json& j, T& min, T& max) {
    // Checked before either bound is read, so a value of the wrong kind leaves the range
    // unchanged.
    if (!j.is_object()) throw std::invalid_argument("a range must be an object, got " + j.dump());
    value_json::ReadMember(j, "min", min);
    value_json::ReadMember(j, "max", max);
}

}  // namespace

int MinMaxInt::Lerp(float t) const {
    const float from = static_cast<float>(min), to = static_cast<float>(max);
    // Truncation moves negative results up, not down: from -10 to 0 at t 0.25 gives -7.5 and so
    // -7.
    return static_cast<int>(std::trunc(from + Clamp01(t) * (to - from)));
}

int MinMaxInt::Random() const {
    return engine::Random::Range(min, max);
}

float MinMaxFloat::Lerp(float t) const {
    return LerpFloat(min, max, t);
}

float MinMaxFloat::Random() const {
    return engine::Random::Range(min, max);
}

bool MinMaxFloat::ContainsValue(float value) const {
    // Both ends count as inside. NaN fails the comparison and is therefore outside.
    return min <= value && value <= max;
}

float MinMaxFloat::Clamp(float value) const {
    if (value < min) return min;
    if (value > max) return max;
    // NaN also ends up here, as both comparisons are false for it, and is returned unchanged.
    return value;
}

engine::Vector2 MinMaxVector2::Lerp(float t) const {
    return min + Clamp01(t) * (max - min);
}

engine::Vector3 MinMaxVector3::Lerp(float t) const {
    return min + Clamp01(t) * (max - min);
}

engine::Vector3 MinMaxVector3::Random() const {
    // One draw per axis, so results spread over the whole box between the corners, whereas Lerp
    // stays on the line joining them.
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

engine::Color32 MinMaxColor32::Lerp(float t) const {
    // Alpha is blended like the other channels, and each channel is truncated on its own.
    return {LerpByte(min.r, max.r, t), LerpByte(min.g, max.g, t), LerpByte(min.b, max.b, t),
            LerpByte(min.a, max.a, t)};
}

engine::Color MinMaxColor::Lerp(float t) const {
    return {LerpFloat(min.r, max.r, t), LerpFloat(min.g, max.g, t), LerpFloat(min.b, max.b, t),
            LerpFloat(min.a, max.a, t)};
}

// nlohmann::json finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the range types.
void to_json(nlohmann::json& j, const MinMaxInt& v) {
    WriteRange(j, v.min, v.max);
}
void from_json(const nlohmann::json& j, MinMaxInt& v) {
    ReadRange(j, v.min, v.max);
}
void to_json(nlohmann::json& j, const MinMaxFloat& v) {
    WriteRange(j, v.min, v.max);
}
void from_json(const nlohmann::json& j, MinMaxFloat& v) {
    ReadRange(j, v.min, v.max);
}
void to_json(nlohmann::json& j, const MinMaxVector2& v) {
    WriteRange(j, v.min, v.max);
}
void from_json(const nlohmann::json& j, MinMaxVector2& v) {
    ReadRange(j, v.min, v.max);
}
void to_json(nlohmann::json& j, const MinMaxVector2Int& v) {
    WriteRange(j, v.min, v.max);
}
void from_json(const nlohmann::json& j, MinMaxVector2Int& v) {
    ReadRange(j, v.min, v.max);
}
void to_json(nlohmann::json& j, const MinMaxVector3& v) {
    WriteRange(j, v.min, v.max);
}
void from_json(const nlohmann::json& j, MinMaxVector3& v) {
    ReadRange(j, v.min, v.max);
}
void to_json(nlohmann::json& j, const MinMaxColor32& v) {
    WriteRange(j, v.min, v.max);
}
void from_json(const nlohmann::json& j, MinMaxColor32& v) {
    ReadRange(j, v.min, v.max);
}
void to_json(nlohmann::json& j, const MinMaxColor& v) {
    WriteRange(j, v.min, v.max);
}
void from_json(const nlohmann::json& j, MinMaxColor& v) {
    ReadRange(j, v.min, v.max);
}

}  // namespace kitchen
