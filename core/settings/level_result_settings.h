#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/json.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "foundation/values/min_max.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen {

// One result tier: every final result up to maxLevelResult earns this
// reaction and multiplies the recipe's coins by coinsRewardMultiplier.
struct ResultInfo {
    float maxLevelResult = 0.0f;
    CustomerReactionType customerReactionType = CustomerReactionType::None;
    float coinsRewardMultiplier = 1.0f;

    bool operator==(const ResultInfo&) const = default;
    ENGINE_JSON_RECORD(ResultInfo, maxLevelResult, customerReactionType, coinsRewardMultiplier)
};

// The tiers as the remote configuration sends them. resultInfos is empty
// (no value) when the record has no list at all.
struct SerializedLevelResultSettings {
    std::optional<std::vector<ResultInfo>> resultInfos;
};
void to_json(nlohmann::json& j, const SerializedLevelResultSettings& record);
void from_json(const nlohmann::json& j, SerializedLevelResultSettings& record);

// Turns the final result of a level (0..1) into a customer reaction and a
// coin multiplier, and holds the range of the random fault the restaurant
// adds to every final result.
class LevelResultSettings : public ScriptableSingleton<LevelResultSettings> {
public:
    // The tier of a result: the first tier, by maxLevelResult ascending (ties
    // in list order), whose maxLevelResult is at least the result. A result
    // above every tier is logged as an error and gets the highest tier; none
    // only when there are no tiers at all.
    const ResultInfo* GetResultInfo(float levelResult) const;
    // The first tier of the reaction in list order, or none.
    const ResultInfo* GetResultInfo(CustomerReactionType reaction) const;

    // Replaces the tiers with the record's list. A missing record or list
    // changes nothing; a list that is empty or whose highest tier ends below
    // 1 would leave results without a tier, so it is rejected with a warning
    // and the authored tiers stay. The fault range is never remote.
    void ApplyRemotes(const SerializedLevelResultSettings* record);

    // Authoring aids: the tiers as JSON text in serializedLevelResultSettingsString,
    // and back through the same checks as ApplyRemotes.
    void Serialize();
    void Deserialize();

    const std::vector<ResultInfo>& ResultInfos() const { return resultInfos; }
    const MinMaxFloat& LevelResultFault() const { return levelResultFault; }

    void FromJson(const nlohmann::json& data) override;

    std::vector<ResultInfo> resultInfos;
    MinMaxFloat levelResultFault;
    std::string serializedLevelResultSettingsString;
};

}  // namespace kitchen
