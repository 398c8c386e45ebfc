#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/statistics/kinds/currency_type.h"
#include "engine/util/json.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// How each level of the current day ended, kept in the preference store so a
// day survives a restart, and the day's reward for the customers' reactions.
class DayProgressController : public ScriptableSingleton<DayProgressController> {
public:
    static constexpr std::string_view DayProgressDataPrefsKey = "day_progress_data";

    // What one level of a reaction adds to the day's reward, per currency.
    struct RewardInfo {
        CurrencyType currencyType = CurrencyType::None;
        int count = 0;

        bool operator==(const RewardInfo&) const = default;
        ENGINE_JSON_RECORD(RewardInfo, currencyType, count)
    };
    struct LevelRewardInfo {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        std::vector<RewardInfo> rewardInfos;

        bool operator==(const LevelRewardInfo&) const = default;
        ENGINE_JSON_RECORD(LevelRewardInfo, customerReactionType, rewardInfos)
    };

    // One finished level: the customer's reaction and the level's coins.
    struct LevelResultData {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        int coinsReward = 0;

        // What a position of the day that was skipped holds.
        static LevelResultData Default() { return {CustomerReactionType::VeryHappy, 0}; }

        bool operator==(const LevelResultData&) const = default;
        ENGINE_JSON_RECORD(LevelResultData, customerReactionType, coinsReward)
    };

    // The stored day: one entry per position of the day's recipes.
    struct DayProgressData {
        std::vector<LevelResultData> levelResultDatas;

        bool operator==(const DayProgressData&) const = default;
        ENGINE_JSON_RECORD(DayProgressData, levelResultDatas)
    };

    // The rewards as the remote configuration sends them; no list when the
    // record has none.
    struct DayProgressSettings {
        std::optional<std::vector<LevelRewardInfo>> levelRewardInfos;
    };

    // The stored day; an empty one when nothing, an empty value or a text
    // that does not parse (with a warning) is stored.
    static DayProgressData GetDayProgressData();
    // Puts the record at the position, padding skipped positions with
    // Default entries, and stores the day. A negative position is refused.
    static void SetLevelResultData(int index, const LevelResultData& data);
    // Stores an empty value.
    static void ClearData();
    // The last entry of the stored day, or none when the day is empty.
    static std::optional<LevelResultData> GetLastLevelResultData();
    static DayProgressData LoadDayProgressData();
    // None stores the empty value. Not flushed: the store flushes at pause and quit.
    static void SaveDayProgressData(const DayProgressData* data);

    // Per reaction in order, the count of the first reward of that currency in
    // the first reward info of that reaction, summed.
    int GetTotalReward(const std::vector<CustomerReactionType>& reactions, CurrencyType currencyType) const;
    // A record with a list replaces the rewards (an empty list too); a
    // missing record or list changes nothing.
    void ApplyRemotes(const DayProgressSettings* record);

    // Authoring aids: the rewards as JSON text, and back through ApplyRemotes.
    void Serialize();
    void Deserialize();

    void FromJson(const nlohmann::json& data) override;

    std::vector<LevelRewardInfo> levelRewardInfos;
    std::string dayProgressSettingsSerializedString;
};

void to_json(nlohmann::json& j, const DayProgressController::DayProgressSettings& record);
void from_json(const nlohmann::json& j, DayProgressController::DayProgressSettings& record);

}  // namespace kitchen
