/*
 * Keeps the day's level results as one JSON text in the preference store, and totals rewards for
 * customer reactions from a table. The result methods are static and hold no copy between calls:
 * each one loads the whole day, and a change is stored by writing the whole day back. The reward
 * table belongs to the instance and is replaced by loading, by a remote record, or by its own JSON
 * text through Deserialize.
 */
#include "core/day/day_progress_controller.h"

#include "engine/util/json_fields.h"
#include "engine/util/log.h"
#include "foundation/persistence/custom_prefs.h"

namespace kitchen {

void to_json(nlohmann::json& j, const DayProgressController::DayProgressSettings& record) {
    j = nlohmann::json::object();
    // An absent list writes no key, so it reads back as absent and leaves the rewards alone, while
    // an empty list is written and clears them.
    if (record.levelRewardInfos) j["levelRewardInfos"] = *record.levelRewardInfos;
}

void from_json(const nlohmann::json& j, DayProgressController::DayProgressSettings& record) {
    // The record may already hold a list; without the reset, a missing or null member would leave
    // that old list in place.
    record.levelRewardInfos.reset();
    const auto it = j.find("levelRewardInfos");
    if (it != j.end() && !it->is_null())
        record.levelRewardInfos = it->get<std::vector<DayProgressController::LevelRewardInfo>>();
}

DayProgressController::DayProgressData DayProgressController::GetDayProgressData() { return LoadDayProgressData(); }

void DayProgressController::SetLevelResultData(int index, const LevelResultData& data) {
    if (index < 0) {
        engine::Log::Warning("Day progress: level position " + std::to_string(index) +
                             " is negative; nothing is stored");
        return;
    }
    DayProgressData day = LoadDayProgressData();
    auto& entries = day.levelResultDatas;
    // With one entry stored, index 3 grows the list to four: positions 1 and 2 get the default and
    // 3 is overwritten below. A lower index replaces its entry and never shortens the list.
    if (entries.size() < static_cast<size_t>(index) + 1)
        entries.resize(static_cast<size_t>(index) + 1, LevelResultData::Default());
    entries[static_cast<size_t>(index)] = data;
    SaveDayProgressData(&day);
}

void DayProgressController::ClearData() { SaveDayProgressData(nullptr); }

std::optional<DayProgressController::LevelResultData> DayProgressController::GetLastLevelResultData() {
    const DayProgressData day = LoadDayProgressData();
    if (day.levelResultDatas.empty()) return std::nullopt;
    // This is the highest position, not the latest write: storing position 0 after position 2
    // still returns position 2.
    return day.levelResultDatas.back();
}

DayProgressController::DayProgressData DayProgressController::LoadDayProgressData() {
    const std::string text = CustomPrefs::GetString(DayProgressDataPrefsKey);
    DayProgressData day;
    // ClearData stores an empty text, so this is a normal state and returns before the parser
    // could warn.
    if (text.empty()) return day;
    std::string error;
    if (!engine::json::FromJson(text, day, &error)) {
        engine::Log::Warning("Stored day progress does not parse (" + error + "); reading it as an empty day");
        return DayProgressData{};
    }
    return day;
}

void DayProgressController::SaveDayProgressData(const DayProgressData* data) {
    CustomPrefs::SetString(DayProgressDataPrefsKey, data ? engine::json::ToJson(*data) : std::string(), false);
}

int DayProgressController::GetTotalReward(const std::vector<CustomerReactionType>& reactions,
                                          CurrencyType currencyType) const {
    // A reaction counts as often as it occurs: with 10 for one reaction and 5 for another, two of
    // the first and one of the second give 25. A reaction missing from the table adds nothing.
    int total = 0;
    for (CustomerReactionType reaction : reactions) {
        for (const auto& info : levelRewardInfos) {
            if (info.customerReactionType != reaction) continue;
            for (const auto& reward : info.rewardInfos)
                if (reward.currencyType == currencyType) {
                    total += reward.count;
                    break;
                }
            // The search ends at the first entry for the reaction even when it lacks the currency,
            // so a later duplicate entry has no effect.
            break;
        }
    }
    return total;
}

void DayProgressController::ApplyRemotes(const DayProgressSettings* record) {
    if (!record || !record->levelRewardInfos) return;
    levelRewardInfos = *record->levelRewardInfos;
}

void DayProgressController::Serialize() {
    DayProgressSettings record;
    record.levelRewardInfos = levelRewardInfos;
    dayProgressSettingsSerializedString = engine::json::ToJson(record);
}

void DayProgressController::Deserialize() {
    DayProgressSettings record;
    std::string error;
    if (!engine::json::FromJson(dayProgressSettingsSerializedString, record, &error)) {
        engine::Log::Warning("DayProgressController: the serialized rewards do not parse (" + error +
                             "); the rewards stay");
        return;
    }
    ApplyRemotes(&record);
}

void DayProgressController::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "levelRewardInfos", levelRewardInfos);
    engine::json::ReadField(data, "dayProgressSettingsSerializedString", dayProgressSettingsSerializedString);
}

}  // namespace kitchen
