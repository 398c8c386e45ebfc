#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/items/shop_item_base.h"
#include "economy/rewards/keyed_rewards.h"
#include "engine/util/json.h"
#include "engine/util/json_fields.h"
#include "foundation/persistence/prefs_reactive_property.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "foundation/utilities/array_random_extension.h"

namespace kitchen {

// Kind of a prize customer's reward. There is no 2.
enum class RewardType : int32_t { Default = 1, Epic = 3 };

// One possible reward: the item the card shows and opens when won.
struct RewardCustomerReward : IWeightObject {
    RewardType rewardType{};
    float weight = 1.0f;
    ShopItemBase* showItem = nullptr;

    float Weight() const override { return weight; }
};

// A weighted position among the card openings, counted from 0.
struct WeightIndex : IWeightObject {
    int index = 0;
    float weight = 1.0f;

    float Weight() const override { return weight; }
    // count entries, indexes 0 to count - 1, each of weight 0.
    static std::vector<WeightIndex> Create(int count);
    ENGINE_JSON_RECORD(WeightIndex, index, weight)
};

// One schedule entry, from startRewardNumber on.
struct CustomerRewardSettings {
    int startRewardNumber = 0;
    // The opening that reveals the prize.
    std::vector<WeightIndex> epicRewardsWeights = WeightIndex::Create(3);
    std::vector<RewardCustomerReward> rewardCustomerRewards;
};

// The whole schedule.
struct CustomerRewardSettingsInfo {
    int seed = 0;
    std::vector<CustomerRewardSettings> settings;

    // The entry with the largest start not above indexNumber, else the
    // lowest one; false without entries. Sorts the entries by start.
    bool TryGetRewardSettings(int indexNumber, CustomerRewardSettings*& out);
};

// The keyed forms: the authored asset and the remote record.
struct RewardCustomerRewardSerialized : IWeightObject {
    // 1 or 3.
    int rewardType = 0;
    float weight = 1.0f;
    std::string showItemKey;

    float Weight() const override { return weight; }
    // No reward when the key names no item or the type is neither 1 nor 3
    // (that one with a warning).
    static bool Create(const RewardCustomerRewardSerialized& record, const std::vector<ShopItemBase*>& shopItems,
                       RewardCustomerReward& out);
    ENGINE_JSON_RECORD(RewardCustomerRewardSerialized, rewardType, weight, showItemKey)
};

struct CustomerRewardSettingsSerialized {
    int startRewardNumber = 0;
    std::vector<WeightIndex> epicRewardsWeights = WeightIndex::Create(3);
    std::vector<RewardCustomerRewardSerialized> rewardCustomerRewards;

    // An empty weight list takes the three weights of 0 of a new entry, with a warning.
    static CustomerRewardSettings Create(const CustomerRewardSettingsSerialized& record,
                                         const std::vector<ShopItemBase*>& shopItems);
    ENGINE_JSON_RECORD(CustomerRewardSettingsSerialized, startRewardNumber, epicRewardsWeights,
                       rewardCustomerRewards)
};

struct CustomerRewardSettingsInfoSerialized {
    int seed = 0;
    std::vector<CustomerRewardSettingsSerialized> settings;

    static CustomerRewardSettingsInfo Create(const CustomerRewardSettingsInfoSerialized& record,
                                             const std::vector<ShopItemBase*>& shopItems);
    static CustomerRewardSettingsInfoSerialized CreateSerialized(const CustomerRewardSettingsInfo& info);
    ENGINE_JSON_RECORD(CustomerRewardSettingsInfoSerialized, seed, settings)
};

// The prize customer's three cards: drawn from the schedule entry of the
// stored running number, seeded by the schedule's seed plus that number, so
// the n-th prize customer always offers the same rewards.
class RewardCustomerManager : public ScriptableSingleton<RewardCustomerManager>, public ShopManagerUser {
public:
    static constexpr std::string_view CURRENT_REWARD_NUMBER_KEY = "current_reward_number";

    CustomerRewardSettingsInfo customerRewardSettingsInfo;
    std::string recipeCustomerSerializedString;
    // Seeds the generator of each card shuffle; the clock by default, so the
    // order of the cards differs between runs. Tests replace it.
    std::function<uint32_t()> shuffleSeed;

    RewardCustomerManager();

    // Successful draws so far.
    IntPrefsReactiveProperty& CurrentRewardNumber();

    // Seeds the engine's generator with seed + the current number, draws,
    // and counts a successful draw.
    bool TryGetRewards(int count, std::vector<RewardCustomerReward>& rewards,
                       std::vector<WeightIndex>& epicRewardsWeights);
    // The draw for a given number; neither seeds nor counts. One prize (a
    // locked item that is no coin pack, else an epic coin pack) and count - 1
    // commons, shuffled.
    bool TryGetRewards(int count, int rewardNumber, std::vector<RewardCustomerReward>& rewards,
                       std::vector<WeightIndex>& epicRewardsWeights);

    // A record without entries is refused with a warning; otherwise it
    // replaces the schedule, its seed included.
    void ApplyRemotes(const CustomerRewardSettingsInfoSerialized* record);
    void Serialize();
    void Deserialize();

    void FromJson(const nlohmann::json& data) override;

protected:
    void OnInstanceCreated() override;

private:
    CustomerRewardSettingsInfoSerialized authored;
    std::unique_ptr<IntPrefsReactiveProperty> currentRewardNumber;
};

}  // namespace kitchen
