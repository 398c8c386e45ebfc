/*
 * Runs the reward bar: levels fill it, and a full bar lets the current reward be bought or
 * skipped. The bar value and reward index live in StatisticsManager, while this object holds the
 * fill table and the reward lists resolved from shop keys. IncreaseProgression adds a level's
 * share, TryGetCurrentItemInfo finds the reward, and buying or skipping empties the bar. A remote
 * or deserialized schedule passes through ApplyRemotes, which resolves the lists again.
 */
#include "economy/rewards/progression_manager.h"

#include <algorithm>

#include "core/settings/game_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"

namespace kitchen {

void ProgressionManager::OnInstanceCreated() { ResolveLists(progressionSettingsInfo); }

void ProgressionManager::ResolveLists(const ProgressionSettingsInfo& info) {
    int dropped = 0;
    mainItemInfos = keyed_rewards::Resolve<ItemInfo>(info.mainItemInfos, Shop(), &dropped);
    cycleItemInfos = keyed_rewards::Resolve<ItemInfo>(info.cycleItemInfos, Shop(), &dropped);
    if (dropped > 0)
        engine::Log::Warning("ProgressionManager: " + std::to_string(dropped) +
                             " reward(s) name an item or a price the shop lacks and are left out");
}

float ProgressionManager::ProgressionPerLevel() {
    auto& table = progressionSettingsInfo.progressionSettings;
    if (table.empty()) return GameSettings::Instance()->progressionPerLevel;
    // Sorts the stored table in place, so the scan below can keep the last entry that has started.
    // With starts 0, 3 and 10, index 5 picks the entry starting at 3. Equal starts keep their
    // order and the later one wins; an index below every start uses the first entry.
    std::stable_sort(table.begin(), table.end(), [](const ProgressionSettings& a, const ProgressionSettings& b) {
        return a.startRewardNumber < b.startRewardNumber;
    });
    const int index = CurrentProgressionItemIndex();
    const ProgressionSettings* chosen = &table.front();
    for (const ProgressionSettings& entry : table)
        if (entry.startRewardNumber <= index) chosen = &entry;
    return chosen->progressionPerLevel;
}

int ProgressionManager::CurrentProgressionItemIndex() const {
    return StatisticsManager::Instance()->CurrentProgressionItemIndex().Value();
}

void ProgressionManager::SetCurrentProgressionItemIndex(int value) {
    StatisticsManager::Instance()->CurrentProgressionItemIndex() = value;
}

float ProgressionManager::CurrentProgressionValue() const {
    return StatisticsManager::Instance()->CurrentProgressionValue().Value();
}

void ProgressionManager::SetCurrentProgressionValue(float value) {
    StatisticsManager::Instance()->CurrentProgressionValue() = std::clamp(value, 0.0f, 1.0f);
}

bool ProgressionManager::TryGetCurrentItemInfo(ItemInfo& info) const {
    // Cleared first, so a caller that gets false holds no stale item or price.
    info = {};
    return keyed_rewards::TryGetCurrent(mainItemInfos, cycleItemInfos, CurrentProgressionItemIndex(), info);
}

bool ProgressionManager::TryGetCurrentItemInfo(ItemInfo& info, float& previous, float& current) const {
    // The previous value is a member written by IncreaseProgression and starts at 0; the current
    // one is read from the statistics. Together they give the span the last level filled.
    previous = previousProgressionValue;
    current = CurrentProgressionValue();
    return TryGetCurrentItemInfo(info);
}

void ProgressionManager::IncreaseProgression() {
    previousProgressionValue = CurrentProgressionValue();
    // The setter clamps, so overflow is lost: 0.8 plus 0.3 stores 1.0 and carries nothing into the
    // next reward.
    SetCurrentProgressionValue(previousProgressionValue + ProgressionPerLevel());
}

void ProgressionManager::TryPurchaseItem(const ItemInfo& info, std::function<void(bool)> callback) {
    // Clamping makes exactly 1.0 the full bar. A refusal still calls back with false, so the
    // caller is not left waiting.
    if (CurrentProgressionValue() < 1.0f || !info.shopItem || !info.costValue) {
        if (callback) callback(false);
        return;
    }
    engine::Ref<ProgressionManager> self(this);
    ShopItemBase* item = info.shopItem;
    Shop().Buy(item, info.costValue, [self, item, callback](const PurchaseResult& result) {
        const bool bought = result.purchaseResultState == PurchaseResult::PurchaseResultState::OK;
        if (bought) {
            // The index is not moved here. Rewards are counted among locked items, so once this
            // one is open the same index points to the next: with A, B and C locked, index 1 is B,
            // and after B opens it is C.
            if (ProgressionManager* manager = self.Get()) manager->SetCurrentProgressionValue(0.0f);
            StatisticsManager::Instance()->CurrentShopEquippedItems().EquipItem(item->CurrentItemType(),
                                                                                item->ContentKey());
        }
        if (callback) callback(bought);
    });
}

void ProgressionManager::TryPurchaseCurrentItem(std::function<void(bool)> callback) {
    ItemInfo info;
    if (!TryGetCurrentItemInfo(info)) {
        if (callback) callback(false);
        return;
    }
    TryPurchaseItem(info, std::move(callback));
}

void ProgressionManager::SkipItemPurchase(const ItemInfo& info) {
    int index = CurrentProgressionItemIndex();
    // An item found in neither list, or whose list has nothing locked, leaves both the index and
    // the bar unchanged.
    if (!keyed_rewards::TryStepPast(mainItemInfos, cycleItemInfos, info, index)) return;
    // The skipped item stays locked and comes round again. With three locked entries, index 2
    // steps to (2 + 1) % 3 = 0.
    SetCurrentProgressionItemIndex(index);
    SetCurrentProgressionValue(0.0f);
}

void ProgressionManager::SkipCurrentItemPurchase() {
    ItemInfo info;
    if (TryGetCurrentItemInfo(info)) SkipItemPurchase(info);
}

bool ProgressionManager::TryFindItemsToOpen(const std::vector<ItemInfo>& list, std::vector<ItemInfo>& toOpen) const {
    toOpen = keyed_rewards::ToOpen(list);
    return !toOpen.empty();
}

void ProgressionManager::ApplyRemotes(const ProgressionSettingsInfo* info) {
    // The fill table decides acceptance: without entries the whole schedule is refused, even if it
    // brings reward lists.
    if (!info || info->progressionSettings.empty()) {
        engine::Log::Warning("ProgressionManager: the remote schedule has no fill entries; the authored one stays");
        return;
    }
    progressionSettingsInfo = *info;
    // The keyed lists must be resolved again, because rewards are read from the resolved lists.
    // The stored index and bar value are kept.
    ResolveLists(progressionSettingsInfo);
    engine::Log::Info("ProgressionManager: remote schedule applied");
}

void ProgressionManager::Serialize() {
    // Keys are rebuilt from the resolved lists, replacing the keyed ones, so entries dropped
    // during resolving are not written out.
    progressionSettingsInfo.mainItemInfos = keyed_rewards::Keys<ItemInfoSerialized>(mainItemInfos);
    progressionSettingsInfo.cycleItemInfos = keyed_rewards::Keys<ItemInfoSerialized>(cycleItemInfos);
    progressionSettingsInfoSerializedString = engine::json::ToJson(progressionSettingsInfo);
}

void ProgressionManager::Deserialize() {
    // Parsed into a local copy, so text that fails to parse leaves the active schedule as it was.
    ProgressionSettingsInfo info;
    std::string error;
    if (!engine::json::FromJson(progressionSettingsInfoSerializedString, info, &error)) {
        engine::Log::Warning("ProgressionManager: the serialized schedule does not parse (" + error + ")");
        return;
    }
    ApplyRemotes(&info);
}

}  // namespace kitchen
