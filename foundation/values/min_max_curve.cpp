/*
 * Maps t through an animation curve onto a range, and reads and writes such ranges as JSON. The
 * integer form adds two rounding steps that the float form does not have.
 */
#include "foundation/values/min_max_curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/util/json_fields.h"
#include "foundation/utilities/common_utility.h"

namespace kitchen {
namespace {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

void RequireObject(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("a curve range must be an object, got " + j.dump());
}

}  // namespace

int MinMaxIntCurveValue::Lerp(float t) const {
    // The curve receives t as given; its output is what gets clamped, so a curve overshooting to
    // 1.2 still yields max.
    const float v = curve.Evaluate(t);
    const float from = static_cast<float>(min), to = static_cast<float>(max);
    // For 0 to 100 with roundValue 5, a curve value of 0.375 gives 37.5, floored to 37, then cut
    // to 35.
    const int n = static_cast<int>(std::floor(from + Clamp01(v) * (to - from)));
    return CommonUtility::RoundDown(n, roundValue);
}

float MinMaxFloatCurveValue::Lerp(float t) const {
    return min + Clamp01(curve.Evaluate(t)) * (max - min);
}

void to_json(nlohmann::json& j, const MinMaxIntCurveValue& v) {
    j = {{"min", v.min}, {"max", v.max}, {"roundValue", v.roundValue}, {"curve", v.curve}};
}

void from_json(const nlohmann::json& j, MinMaxIntCurveValue& v) {
    // Runs before the first field is read, so a non-object leaves v as it was.
    RequireObject(j);
    engine::json::ReadField(j, "min", v.min);
    engine::json::ReadField(j, "max", v.max);
    engine::json::ReadField(j, "roundValue", v.roundValue);
    engine::json::ReadField(j, "curve", v.curve);
}

void to_json(nlohmann::json& j, const MinMaxFloatCurveValue& v) {
    j = {{"min", v.min}, {"max", v.max}, {"curve", v.curve}};
}

void from_json(const nlohmann::json& j, MinMaxFloatCurveValue& v) {
    RequireObject(j);
    engine::json::ReadField(j, "min", v.min);
    engine::json::ReadField(j, "max", v.max);
    engine::json::ReadField(j, "curve", v.curve);
}

}  // namespace kitchen
