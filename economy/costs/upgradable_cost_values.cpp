/*
 * Computes level-based prices and reads or writes their numbers. GetCost turns the level into a
 * share of maxLevel, runs it through the curve, scales between startCost and finalCost, then
 * rounds and clamps to int. FromJson reads authored fields including the curve, while the remote
 * form replaces the four numbers together or not at all.
 */
#include "economy/costs/upgradable_cost_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/util/json_fields.h"
#include "engine/util/log.h"

namespace kitchen {

UpgradableCostValue::UpgradableCostValue()
    : growCostCurve(engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)) {}

int UpgradableCostValue::GetCost(int level) const {
    float t = 1.0f;
    if (maxLevel > 0) {
        // The share is not clamped: a level above maxLevel gives more than 1, and the curve
        // decides what that yields.
        t = static_cast<float>(level) / static_cast<float>(maxLevel);
    } else if (!warnedMaxLevel) {
        warnedMaxLevel = true;
        engine::Log::Warning("Cost " + costKey + ": maxLevel " + std::to_string(maxLevel) +
                             " is not positive; every level costs as the last");
    }
    const float c = growCostCurve.Evaluate(t);
    // Converted to float before subtracting, so the difference cannot overflow an int. With the
    // default numbers and straight curve, level 10 of 50 gives 0.2 * 990 + 10 = 208, which the
    // step of 5 cuts to 205.
    float p =
        c * (static_cast<float>(finalCost) - static_cast<float>(startCost)) + static_cast<float>(startCost);
    if (roundValue > 0) {
        p -= std::fmod(p, static_cast<float>(roundValue));
    } else if (!warnedRoundValue) {
        warnedRoundValue = true;
        engine::Log::Warning("Cost " + costKey + ": roundValue " + std::to_string(roundValue) +
                             " is not positive; the price is not rounded down");
    }
    // Nearest whole number, halves to even (the default rounding mode).
    const float rounded = std::nearbyint(p);
    // NaN fails both range checks below, so it has to be caught first.
    if (std::isnan(rounded)) return 0;
    // The int maximum becomes 2147483648 as a float, one above the int range, so >= also stops
    // that value before the cast.
    if (rounded >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

void UpgradableCostValue::LogCosts() const {
    std::string line;
    // Level 0 is printed even when maxLevel is not positive.
    for (int level = 0; level <= std::max(maxLevel, 0); ++level) {
        if (level > 0) line += ", ";
        line += std::to_string(GetCost(level));
    }
    engine::Log::Info(line);
}

void UpgradableCostValue::FromJson(const nlohmann::json& data) {
    CostValue::FromJson(data);
    engine::json::ReadField(data, "maxLevel", maxLevel);
    engine::json::ReadField(data, "startCost", startCost);
    engine::json::ReadField(data, "finalCost", finalCost);
    engine::json::ReadField(data, "roundValue", roundValue);
    if (const auto it = data.find("growCostCurve"); it != data.end())
        growCostCurve = it->get<engine::AnimationCurve>();
}

void UpgradableCostValue::DeserializeInternal(std::string_view json) {
    Data fresh;
    std::string error;
    if (!engine::json::FromJson(json, fresh, &error)) {
        engine::Log::Warning("Cost " + costKey + ": data does not parse (" + error + "); the price stays");
        return;
    }
    maxLevel = fresh.maxLevel;
    startCost = fresh.startCost;
    finalCost = fresh.finalCost;
    roundValue = fresh.roundValue;
    // New numbers get their own warnings if they are not positive either.
    warnedMaxLevel = false;
    warnedRoundValue = false;
}

std::string UpgradableCostValue::SerializeInternal() const {
    engine::json::Value out = engine::json::Value::object();
    if (maxLevel != 0) out["maxLevel"] = maxLevel;
    if (startCost != 0) out["startCost"] = startCost;
    if (finalCost != 0) out["finalCost"] = finalCost;
    if (roundValue != 0) out["roundValue"] = roundValue;
    return out.dump();
}

}  // namespace kitchen
