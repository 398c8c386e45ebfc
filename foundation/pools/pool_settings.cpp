/*
 * Clamps pool settings and carries them to and from JSON. Copying, assigning and reading all pass
 * through the same clamping setters, so the result obeys the field rules even when the source,
 * whose fields are public, was written to directly.
 */
#include "foundation/pools/pool_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/util/json_fields.h"

namespace kitchen::OstrelPoolManager {

PoolSettings::PoolSettings(const PoolSettings& other) {
    *this = other;
}

PoolSettings& PoolSettings::operator=(const PoolSettings& other) {
    if (this == &other) return *this;
    SetPrewarm(other.prewarm);
    SetAutoCreate(other.autoCreate);
    SetAutoEnableDisable(other.autoEnableDisable);
    // The minimum goes in before the threshold because SetThreshold clamps against the minItems
    // already stored: a source with minItems 5 and threshold 3 ends up with 5 and 5.
    SetMinItems(other.minItems);
    SetThreshold(other.threshold);
    SetSpeed(other.speed);
    SetDebug(other._debug);
    return *this;
}

void PoolSettings::SetMinItems(int value) {
    minItems = std::max(0, value);
}

void PoolSettings::SetThreshold(int value) {
    threshold = std::max(minItems, value);
}

void PoolSettings::SetSpeed(float value) {
    // NaN becomes 0, which switches trimming off.
    speed = std::isnan(value) ? 0.0f : std::max(0.0f, value);
}

void PoolSettings::Validate() {
    SetMinItems(minItems);
    SetThreshold(threshold);
    SetSpeed(speed);
}

void to_json(nlohmann::json& j, const PoolSettings& s) {
    j = {{"prewarm", s.prewarm},   {"autoCreate", s.autoCreate}, {"autoEnableDisable", s.autoEnableDisable},
         {"minItems", s.minItems}, {"threshold", s.threshold},   {"speed", s.speed},
         {"_debug", s._debug}};
}

void from_json(const nlohmann::json& j, PoolSettings& s) {
    // Fields are read into a fresh object, so members missing from j get the defaults, not the old
    // values of s.
    PoolSettings read;
    engine::json::ReadField(j, "prewarm", read.prewarm);
    engine::json::ReadField(j, "autoCreate", read.autoCreate);
    engine::json::ReadField(j, "autoEnableDisable", read.autoEnableDisable);
    engine::json::ReadField(j, "minItems", read.minItems);
    engine::json::ReadField(j, "threshold", read.threshold);
    engine::json::ReadField(j, "speed", read.speed);
    engine::json::ReadField(j, "_debug", read._debug);
    read.Validate();
    s = read;
}

}  // namespace kitchen::OstrelPoolManager
