/*
 * Looks up the tier for a level result or a reaction, and controls how the tiers may be replaced.
 * Authored data enters through FromJson as it is, while remote records and the stored text both
 * pass through ApplyRemotes, which takes a list whole or not at all. Lookups return pointers into
 * resultInfos, so a caller must not keep one across a call that replaces the tiers.
 */
#include "core/settings/level_result_settings.h"

#include <algorithm>
#include <sstream>

#include "engine/util/json_fields.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

// A default stream prints at most six significant digits and no trailing zeros, so 0.5 reads as
// 0.5 in the log, not as the 0.500000 of std::to_string.
std::string FormatNumber(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void to_json(nlohmann::json& j, const SerializedLevelResultSettings& record) {
    j = nlohmann::json::object();
    if (record.resultInfos) j["resultInfos"] = *record.resultInfos;
}

void from_json(const nlohmann::json& j, SerializedLevelResultSettings& record) {
    // Clears a reused record first, so that a missing or null list reads as no list, which
    // ApplyRemotes ignores, while [] gives an empty list, which it rejects with a warning.
    record.resultInfos.reset();
    const auto it = j.find("resultInfos");
    if (it != j.end() && !it->is_null()) record.resultInfos = it->get<std::vector<ResultInfo>>();
}

const ResultInfo* LevelResultSettings::GetResultInfo(float levelResult) const {
    if (resultInfos.empty()) {
        engine::Log::Error("LevelResultSettings has no result tiers for the result " +
                           FormatNumber(levelResult));
        return nullptr;
    }
    // Sorts pointers, not the tiers, so the method stays const and the list order that the
    // reaction lookup relies on is kept. With tiers ending at 1, 0.3 and 0.7, a result of 0.5 gets
    // the tier of 0.7, exactly 0.7 gets it too, and 1.2 falls through to the tier of 1.
    std::vector<const ResultInfo*> sorted;
    sorted.reserve(resultInfos.size());
    for (const auto& info : resultInfos) sorted.push_back(&info);
    std::stable_sort(sorted.begin(), sorted.end(), [](const ResultInfo* a, const ResultInfo* b) {
        return a->maxLevelResult < b->maxLevelResult;
    });
    for (const ResultInfo* info : sorted)
        if (info->maxLevelResult >= levelResult) return info;

    // The first of the highest tiers, so that ties resolve as they do below.
    const ResultInfo* highest = sorted.back();
    for (const ResultInfo* info : sorted)
        if (info->maxLevelResult == highest->maxLevelResult) {
            highest = info;
            break;
        }
    engine::Log::Error("Level result " + FormatNumber(levelResult) +
                       " is above every result tier; using the tier up to " +
                       FormatNumber(highest->maxLevelResult));
    return highest;
}

const ResultInfo* LevelResultSettings::GetResultInfo(CustomerReactionType reaction) const {
    for (const auto& info : resultInfos)
        if (info.customerReactionType == reaction) return &info;
    return nullptr;
}

void LevelResultSettings::ApplyRemotes(const SerializedLevelResultSettings* record) {
    if (!record || !record->resultInfos) return;
    const auto& tiers = *record->resultInfos;
    if (tiers.empty()) {
        engine::Log::Warning("Remote level result tiers are empty; the authored tiers stay");
        return;
    }
    const auto highest =
        std::max_element(tiers.begin(), tiers.end(), [](const ResultInfo& a, const ResultInfo& b) {
            return a.maxLevelResult < b.maxLevelResult;
        })->maxLevelResult;
    // Written as a negation so that a NaN, for which >= is false, is rejected too.
    if (!(highest >= 1.0f)) {
        engine::Log::Warning("Remote level result tiers end at " + FormatNumber(highest) +
                             ", below 1; the authored tiers stay");
        return;
    }
    resultInfos = tiers;
}

void LevelResultSettings::Serialize() {
    SerializedLevelResultSettings record;
    record.resultInfos = resultInfos;
    serializedLevelResultSettingsString = engine::json::ToJson(record);
}

void LevelResultSettings::Deserialize() {
    // A local record takes the parse, so a failure halfway leaves the tiers untouched.
    SerializedLevelResultSettings record;
    std::string error;
    if (!engine::json::FromJson(serializedLevelResultSettingsString, record, &error)) {
        engine::Log::Warning("LevelResultSettings: the serialized tiers do not parse (" + error +
                             "); the tiers stay");
        return;
    }
    ApplyRemotes(&record);
}

void LevelResultSettings::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "resultInfos", resultInfos);
    if (const auto it = data.find("levelResultFault"); it != data.end()) {
        engine::json::ReadField(*it, "min", levelResultFault.min);
        engine::json::ReadField(*it, "max", levelResultFault.max);
    }
    engine::json::ReadField(data, "serializedLevelResultSettingsString", serializedLevelResultSettingsString);
}

}  // namespace kitchen
