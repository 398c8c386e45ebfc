#include "foundation/pools/pool_settings.h"

#include <algorithm>
#include <cmath>

namespace kitchen::OstrelPoolManager {

PoolSettings::PoolSettings(const PoolSettings& other) {
    *this = other;
}

PoolSettings& PoolSettings::operator=(const PoolSettings& other) {
    if (this == &other) return *this;
    SetPrewarm(other.prewarm);
    SetAutoCreate(other.autoCreate);
    SetAutoEnableDisable(other.autoEnableDisable);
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
    PoolSettings read;
    read.prewarm = j.value("prewarm", read.prewarm);
    read.autoCreate = j.value("autoCreate", read.autoCreate);
    read.autoEnableDisable = j.value("autoEnableDisable", read.autoEnableDisable);
    read.minItems = j.value("minItems", read.minItems);
    read.threshold = j.value("threshold", read.threshold);
    read.speed = j.value("speed", read.speed);
    read._debug = j.value("_debug", read._debug);
    read.Validate();
    s = read;
}

}  // namespace kitchen::OstrelPoolManager
