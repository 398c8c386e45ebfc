#pragma once

#include <nlohmann/json.hpp>

#include "engine/animation/animation_curve.h"

namespace kitchen {

// Integer range shaped by a curve and cut down to a step: the curve value
// at t (clamped to [0, 1]) picks a point of the range, which is floored and
// then truncated toward zero to a multiple of roundValue (a roundValue of 0
// gives 0).
struct MinMaxIntCurveValue {
    int min = 0;
    int max = 0;
    int roundValue = 0;
    engine::AnimationCurve curve;

    MinMaxIntCurveValue() = default;
    MinMaxIntCurveValue(int minValue, int maxValue, int round, engine::AnimationCurve shape)
        : min(minValue), max(maxValue), roundValue(round), curve(std::move(shape)) {}

    int Lerp(float t) const;

    friend bool operator==(const MinMaxIntCurveValue&, const MinMaxIntCurveValue&) = default;
};

// Float range shaped by a curve: min + clamp01(curve(t)) * (max - min).
struct MinMaxFloatCurveValue {
    float min = 0.0f;
    float max = 0.0f;
    engine::AnimationCurve curve;

    MinMaxFloatCurveValue() = default;
    MinMaxFloatCurveValue(float minValue, float maxValue, engine::AnimationCurve shape)
        : min(minValue), max(maxValue), curve(std::move(shape)) {}

    float Lerp(float t) const;

    friend bool operator==(const MinMaxFloatCurveValue&, const MinMaxFloatCurveValue&) = default;
};

void to_json(nlohmann::json& j, const MinMaxIntCurveValue& v);
void from_json(const nlohmann::json& j, MinMaxIntCurveValue& v);
void to_json(nlohmann::json& j, const MinMaxFloatCurveValue& v);
void from_json(const nlohmann::json& j, MinMaxFloatCurveValue& v);

}  // namespace kitchen
