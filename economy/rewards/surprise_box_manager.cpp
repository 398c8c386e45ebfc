/*
 * Turns authored or remote key lists into live lists of shop pointers, then offers, sells and
 * skips rewards from them. Authored and remote records take the same path: Refusal judges the
 * whole record, and only an accepted one reaches Replace. OnInstanceCreated reads what FromJson
 * stored, so FromJson has to come first for the authored rewards to take effect. The position in
 * the lists is held by StatisticsManager, not here; a purchase leaves it alone and a skip moves
 * it.
 */
#include "economy/rewards/surprise_box_manager.h"

#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"

namespace kitchen {

// An unset list writes no member, while a set but empty one writes an empty array, so the two
// cases stay apart in the text.
void to_json(nlohmann::json& j, const SurpriseBoxManager::SurpriseBoxSettings& record) {
    j = nlohmann::json::object();
    if (record.mainRewardInfos) j["mainRewardInfos"] = *record.mainRewardInfos;
    if (record.cycleRewardInfos) j["cycleRewardInfos"] = *record.cycleRewardInfos;
}

void from_json(const nlohmann::json& j, SurpriseBoxManager::SurpriseBoxSettings& record) {
    engine::json::ReadField(j, "mainRewardInfos", record.mainRewardInfos);
    engine::json::ReadField(j, "cycleRewardInfos", record.cycleRewardInfos);
}

void SurpriseBoxManager::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "surpriseBoxSettingsSerializedString", surpriseBoxSettingsSerializedString);
    // Starting from a fresh record keeps lists of an earlier load from remaining when the new data
    // lacks them.
    authored = SurpriseBoxSettings{};
    data.get_to(authored);
}

void SurpriseBoxManager::OnInstanceCreated() {
    if (const std::string refusal = Refusal(&authored); !refusal.empty()) {
        engine::Log::Warning("SurpriseBoxManager: the authored rewards are not used: " + refusal);
        return;
    }
    Replace(authored);
}

int SurpriseBoxManager::CurrentRewardIndex() const {
    return StatisticsManager::Instance()->CurrentSurpriseBoxRewardIndex().Value();
}

void SurpriseBoxManager::SetCurrentRewardIndex(int value) {
    StatisticsManager::Instance()->CurrentSurpriseBoxRewardIndex() = value;
}

bool SurpriseBoxManager::TryGetCurrentRewardInfo(RewardInfo& reward) const {
    // Cleared first, so values the caller left in the output are gone even when the lookup fails.
    reward = {};
    return keyed_rewards::TryGetCurrent(mainRewardInfos, cycleRewardInfos, CurrentRewardIndex(), reward);
}

void SurpriseBoxManager::TryPurchaseReward(const RewardInfo& reward, std::function<void(bool)> callback) {
    if (!reward.shopItem || !reward.costValue) {
        if (callback) callback(false);
        return;
    }
    ShopItemBase* item = reward.shopItem;
    // The lambda holds its own copies of the item pointer and the callback, not the reward
    // reference, so it stays usable if the shop answers after this method has returned.
    Shop().Buy(item, reward.costValue, [item, callback](const PurchaseResult& result) {
        // Any state other than OK, AlreadyPurchased included, equips nothing and reports false.
        const bool bought = result.purchaseResultState == PurchaseResult::PurchaseResultState::OK;
        if (bought)
            StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(),
                                                                                item->ContentKey());
        // Runs after equipping, so the callback already finds the bought item equipped.
        if (callback) callback(bought);
    });
}

void SurpriseBoxManager::TryPurchaseCurrentReward(std::function<void(bool)> callback) {
    RewardInfo reward;
    if (!TryGetCurrentRewardInfo(reward)) {
        if (callback) callback(false);
        return;
    }
    TryPurchaseReward(reward, std::move(callback));
}

void SurpriseBoxManager::SkipRewardPurchase(const RewardInfo& reward) {
    // The step works on a local copy, and the stored index is written only when the step succeeds.
    int index = CurrentRewardIndex();
    if (keyed_rewards::TryStepPast(mainRewardInfos, cycleRewardInfos, reward, index)) SetCurrentRewardIndex(index);
}

void SurpriseBoxManager::SkipCurrentRewardPurchase() {
    RewardInfo reward;
    if (TryGetCurrentRewardInfo(reward)) SkipRewardPurchase(reward);
}

bool SurpriseBoxManager::TryFindRewardsToOpen(const std::vector<RewardInfo>& list,
                                              std::vector<RewardInfo>& candidates) const {
    candidates = keyed_rewards::ToOpen(list);
    return !candidates.empty();
}

// The order of the checks matters: the loop dereferences both lists, which is valid only after the
// earlier returns. Empty lists pass, so a record with two of them is accepted and leaves no
// rewards. Keys the shop does not know pass too and are dealt with in Replace.
std::string SurpriseBoxManager::Refusal(const SurpriseBoxSettings* settings) {
    if (!settings) return "no record";
    if (!settings->mainRewardInfos) return "the main list is missing";
    if (!settings->cycleRewardInfos) return "the cycle list is missing";
    for (const auto* list : {&*settings->mainRewardInfos, &*settings->cycleRewardInfos})
        for (const RewardInfoSerialized& entry : *list)
            if (entry.shopItemKey.empty() || entry.costValueKey.empty()) return "an entry has an empty key";
    return {};
}

// Expects a record that Refusal accepted, since both optionals are dereferenced unchecked.
void SurpriseBoxManager::Replace(const SurpriseBoxSettings& settings) {
    int dropped = 0;
    mainRewardInfos = keyed_rewards::Resolve<RewardInfo>(*settings.mainRewardInfos, Shop(), &dropped);
    cycleRewardInfos = keyed_rewards::Resolve<RewardInfo>(*settings.cycleRewardInfos, Shop(), &dropped);
    if (dropped > 0)
        engine::Log::Warning("SurpriseBoxManager: " + std::to_string(dropped) +
                             " reward(s) name an item or a price the shop lacks and are left out");
}

void SurpriseBoxManager::ApplyRemotes(const SurpriseBoxSettings* settings) {
    if (const std::string refusal = Refusal(settings); !refusal.empty()) {
        engine::Log::Warning("SurpriseBoxManager: the remote rewards are refused (" + refusal +
                             "); the authored ones stay");
        return;
    }
    Replace(*settings);
    engine::Log::Info("SurpriseBoxManager: remote rewards applied");
}

// Built from the live lists rather than the authored record, so applied remote rewards are what
// gets written.
void SurpriseBoxManager::Serialize() {
    SurpriseBoxSettings settings;
    settings.mainRewardInfos = keyed_rewards::Keys<RewardInfoSerialized>(mainRewardInfos);
    settings.cycleRewardInfos = keyed_rewards::Keys<RewardInfoSerialized>(cycleRewardInfos);
    surpriseBoxSettingsSerializedString = engine::json::ToJson(settings);
}

void SurpriseBoxManager::Deserialize() {
    SurpriseBoxSettings settings;
    std::string error;
    if (!engine::json::FromJson(surpriseBoxSettingsSerializedString, settings, &error)) {
        engine::Log::Warning("SurpriseBoxManager: the serialized rewards do not parse (" + error + ")");
        return;
    }
    ApplyRemotes(&settings);
}

}  // namespace kitchen
