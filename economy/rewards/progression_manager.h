#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/items/shop_item_base.h"
#include "economy/rewards/keyed_rewards.h"
#include "engine/util/json.h"
#include "engine/util/json_fields.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

// The progression bar of the level result: each level fills a stored
// fraction of it; once full, the current reward item can be bought (taken)
// or declined. Rewards come from the main list, each once in order, then
// from the cycle list, which repeats.
class ProgressionManager : public ScriptableSingleton<ProgressionManager>, public ShopManagerUser {
public:
    struct ItemInfo {
        ShopItemBase* shopItem = nullptr;
        CostValue* costValue = nullptr;
    };
    struct ItemInfoSerialized {
        std::string shopItemKey;
        std::string costValueKey;
        ENGINE_JSON_RECORD(ItemInfoSerialized, shopItemKey, costValueKey)
    };
    struct ProgressionSettings {
        int startRewardNumber = 0;
        // Fraction of the bar a level adds.
        float progressionPerLevel = 0.0f;
        ENGINE_JSON_RECORD(ProgressionSettings, startRewardNumber, progressionPerLevel)
    };
    // The fill table and the keyed reward lists: the authored and the remote form.
    struct ProgressionSettingsInfo {
        std::vector<ProgressionSettings> progressionSettings;
        std::vector<ItemInfoSerialized> mainItemInfos;
        std::vector<ItemInfoSerialized> cycleItemInfos;
        ENGINE_JSON_RECORD(ProgressionSettingsInfo, progressionSettings, mainItemInfos, cycleItemInfos)
    };

    std::vector<ItemInfo> mainItemInfos;
    std::vector<ItemInfo> cycleItemInfos;
    ProgressionSettingsInfo progressionSettingsInfo;
    std::string progressionSettingsInfoSerializedString;

    // The fill per level: the table's entry for the current index, else the
    // game settings' value.
    float ProgressionPerLevel();
    int CurrentProgressionItemIndex() const;
    void SetCurrentProgressionItemIndex(int value);
    float CurrentProgressionValue() const;
    // Clamped to 0..1.
    void SetCurrentProgressionValue(float value);
    float PreviousProgressionValue() const { return previousProgressionValue; }

    bool TryGetCurrentItemInfo(ItemInfo& info) const;
    bool TryGetCurrentItemInfo(ItemInfo& info, float& previous, float& current) const;
    void IncreaseProgression();
    // Only with a full bar: buys through the shop; on OK empties the bar and
    // equips the item. The callback gets whether it was bought.
    void TryPurchaseItem(const ItemInfo& info, std::function<void(bool)> callback);
    void TryPurchaseCurrentItem(std::function<void(bool)> callback);
    // Moves the index past the item (modulo the locked entries of its list)
    // and empties the bar.
    void SkipItemPurchase(const ItemInfo& info);
    void SkipCurrentItemPurchase();
    bool TryFindItemsToOpen(const std::vector<ItemInfo>& list, std::vector<ItemInfo>& toOpen) const;

    // A schedule without fill entries is refused with a warning; otherwise
    // it replaces the table and both lists.
    void ApplyRemotes(const ProgressionSettingsInfo* info);
    void Serialize();
    void Deserialize();

    void FromJson(const nlohmann::json& data) override { ReadFields(data); }
    ENGINE_JSON_FIELDS(progressionSettingsInfo, progressionSettingsInfoSerializedString)

protected:
    // Resolves the authored keyed lists.
    void OnInstanceCreated() override;

private:
    void ResolveLists(const ProgressionSettingsInfo& info);

    float previousProgressionValue = 0.0f;
};

}  // namespace kitchen
