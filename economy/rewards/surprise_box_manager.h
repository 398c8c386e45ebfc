#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/items/shop_item_base.h"
#include "economy/rewards/keyed_rewards.h"
#include "engine/util/json.h"
#include "engine/util/json_fields.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

// Which item the surprise box offers after a level: the locked rewards of
// the main list, then of the cycle list, walked by one stored index that a
// skip moves on; a bought item opens and drops out of the candidates.
class SurpriseBoxManager : public ScriptableSingleton<SurpriseBoxManager>, public ShopManagerUser {
public:
    struct RewardInfo {
        ShopItemBase* shopItem = nullptr;
        CostValue* costValue = nullptr;
    };
    struct RewardInfoSerialized {
        std::string shopItemKey;
        std::string costValueKey;
        ENGINE_JSON_RECORD(RewardInfoSerialized, shopItemKey, costValueKey)
    };
    // The authored and the remote form. A record that lacks a list, or has
    // an entry with an empty key, is refused as a whole.
    struct SurpriseBoxSettings {
        std::optional<std::vector<RewardInfoSerialized>> mainRewardInfos;
        std::optional<std::vector<RewardInfoSerialized>> cycleRewardInfos;
        friend void to_json(nlohmann::json& j, const SurpriseBoxSettings& record);
        friend void from_json(const nlohmann::json& j, SurpriseBoxSettings& record);
    };

    std::vector<RewardInfo> mainRewardInfos;
    std::vector<RewardInfo> cycleRewardInfos;
    std::string surpriseBoxSettingsSerializedString;

    int CurrentRewardIndex() const;
    void SetCurrentRewardIndex(int value);

    bool TryGetCurrentRewardInfo(RewardInfo& reward) const;
    // Buys through the shop; on OK equips the item. The index stays.
    void TryPurchaseReward(const RewardInfo& reward, std::function<void(bool)> callback);
    void TryPurchaseCurrentReward(std::function<void(bool)> callback);
    void SkipRewardPurchase(const RewardInfo& reward);
    void SkipCurrentRewardPurchase();
    bool TryFindRewardsToOpen(const std::vector<RewardInfo>& list, std::vector<RewardInfo>& candidates) const;

    void ApplyRemotes(const SurpriseBoxSettings* settings);
    void Serialize();
    void Deserialize();

    void FromJson(const nlohmann::json& data) override;

protected:
    void OnInstanceCreated() override;

private:
    // Why the record cannot be taken; empty when it can.
    static std::string Refusal(const SurpriseBoxSettings* settings);
    void Replace(const SurpriseBoxSettings& settings);

    SurpriseBoxSettings authored;
};

}  // namespace kitchen
