/*
 * Draws a prize customer's cards from a schedule of weighted rewards and converts that schedule
 * between content keys and shop items. Authored and remote records are both resolved through the
 * Create functions, and CreateSerialized goes the other way. The counting TryGetRewards seeds the
 * engine's generator, calls the overload that takes a number, and advances the stored number only
 * when the draw succeeds. The final shuffle uses a generator of its own, so the schedule's seed
 * does not fix the order of the cards.
 */
#include "economy/rewards/reward_customer_manager.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "economy/shop/key_lookup.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

namespace {

// Reads through the pointer unchecked, as CanStillBeGiven does; callers test showItem for null
// first.
bool IsCoinPack(const ShopItemBase* item) { return item->CurrentItemType() == ItemType::Coins; }

// What a card may show without giving the player something they own.
bool CanStillBeGiven(const ShopItemBase* item) { return item->IsConsumable() || !item->IsOpen(); }

}  // namespace

std::vector<WeightIndex> WeightIndex::Create(int count) {
    std::vector<WeightIndex> out;
    for (int i = 0; i < count; ++i) {
        WeightIndex entry;
        entry.index = i;
        // Set explicitly because a new WeightIndex has the weight 1.
        entry.weight = 0.0f;
        out.push_back(entry);
    }
    return out;
}

bool CustomerRewardSettingsInfo::TryGetRewardSettings(int indexNumber, CustomerRewardSettings*& out) {
    out = nullptr;
    if (settings.empty()) return false;
    // Stable, so entries with equal starts keep their order and the later one wins in the loop
    // below.
    std::stable_sort(settings.begin(), settings.end(),
                     [](const CustomerRewardSettings& a, const CustomerRewardSettings& b) {
                         return a.startRewardNumber < b.startRewardNumber;
                     });
    // The fallback for a number below every start. With starts 3 and 8, number 1 gives the entry
    // from 3, number 7 the same one, and number 9 the entry from 8. The pointer refers into
    // settings and must not be kept once the schedule is replaced.
    out = &settings.front();
    for (CustomerRewardSettings& entry : settings)
        if (entry.startRewardNumber <= indexNumber) out = &entry;
    return true;
}

bool RewardCustomerRewardSerialized::Create(const RewardCustomerRewardSerialized& record,
                                            const std::vector<ShopItemBase*>& shopItems, RewardCustomerReward& out) {
    // Tested before the cast, so that no value without a name in RewardType gets into the
    // schedule. On either failure out is left untouched.
    if (record.rewardType != static_cast<int>(RewardType::Default) &&
        record.rewardType != static_cast<int>(RewardType::Epic)) {
        engine::Log::Warning("RewardCustomerManager: the reward of item " + record.showItemKey + " has the type " +
                             std::to_string(record.rewardType) + ", neither 1 nor 3; it is left out");
        return false;
    }
    ShopItemBase* item = FindItemByKey(shopItems, record.showItemKey);
    if (!item) return false;
    out.rewardType = static_cast<RewardType>(record.rewardType);
    out.weight = record.weight;
    out.showItem = item;
    return true;
}

CustomerRewardSettings CustomerRewardSettingsSerialized::Create(const CustomerRewardSettingsSerialized& record,
                                                                const std::vector<ShopItemBase*>& shopItems) {
    CustomerRewardSettings entry;
    entry.startRewardNumber = record.startRewardNumber;
    // The new entry already holds its three default weights, so an empty list only has to be left
    // uncopied.
    if (record.epicRewardsWeights.empty())
        engine::Log::Warning("RewardCustomerManager: the entry from reward " +
                             std::to_string(record.startRewardNumber) +
                             " has no prize weights; the prize comes with the free card");
    else
        entry.epicRewardsWeights = record.epicRewardsWeights;
    for (const RewardCustomerRewardSerialized& reward : record.rewardCustomerRewards) {
        RewardCustomerReward converted;
        if (RewardCustomerRewardSerialized::Create(reward, shopItems, converted))
            entry.rewardCustomerRewards.push_back(converted);
    }
    return entry;
}

CustomerRewardSettingsInfo CustomerRewardSettingsInfoSerialized::Create(
    const CustomerRewardSettingsInfoSerialized& record, const std::vector<ShopItemBase*>& shopItems) {
    CustomerRewardSettingsInfo info;
    info.seed = record.seed;
    // Entries are taken in record order; TryGetRewardSettings sorts them when it looks one up.
    for (const CustomerRewardSettingsSerialized& entry : record.settings)
        info.settings.push_back(CustomerRewardSettingsSerialized::Create(entry, shopItems));
    return info;
}

CustomerRewardSettingsInfoSerialized CustomerRewardSettingsInfoSerialized::CreateSerialized(
    const CustomerRewardSettingsInfo& info) {
    CustomerRewardSettingsInfoSerialized record;
    record.seed = info.seed;
    for (const CustomerRewardSettings& entry : info.settings) {
        CustomerRewardSettingsSerialized keyed;
        keyed.startRewardNumber = entry.startRewardNumber;
        keyed.epicRewardsWeights = entry.epicRewardsWeights;
        for (const RewardCustomerReward& reward : entry.rewardCustomerRewards) {
            RewardCustomerRewardSerialized r;
            r.rewardType = static_cast<int>(reward.rewardType);
            r.weight = reward.weight;
            // A reward without an item is still written, with showItemKey at its default.
            if (reward.showItem) r.showItemKey = reward.showItem->ContentKey();
            keyed.rewardCustomerRewards.push_back(r);
        }
        record.settings.push_back(keyed);
    }
    return record;
}

RewardCustomerManager::RewardCustomerManager()
    : shuffleSeed([] {
          // The cast keeps the low 32 bits of the tick count, the part that changes fastest.
          return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
      }) {}

void RewardCustomerManager::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "recipeCustomerSerializedString", recipeCustomerSerializedString);
    // Cleared first so that nothing of an earlier load remains. The keys wait here until
    // OnInstanceCreated resolves them against the shop.
    authored = CustomerRewardSettingsInfoSerialized{};
    engine::json::ReadField(data, "customerRewardSettingsInfo", authored);
}

void RewardCustomerManager::OnInstanceCreated() {
    // Called only for its side effect: it creates the stored counter up front.
    CurrentRewardNumber();
    customerRewardSettingsInfo = CustomerRewardSettingsInfoSerialized::Create(authored, Shop().ShopItems());
}

IntPrefsReactiveProperty& RewardCustomerManager::CurrentRewardNumber() {
    // Created on first use, so the counter also works for a caller that comes before
    // OnInstanceCreated.
    if (!currentRewardNumber)
        currentRewardNumber = std::make_unique<IntPrefsReactiveProperty>(std::string(CURRENT_REWARD_NUMBER_KEY), 0);
    return *currentRewardNumber;
}

bool RewardCustomerManager::TryGetRewards(int count, std::vector<RewardCustomerReward>& rewards,
                                          std::vector<WeightIndex>& epicRewardsWeights) {
    // Read once, so the seed, the entry lookup and the increment agree on one number. A schedule
    // seed of 100 and number 4 seed the generator with 104.
    const int number = CurrentRewardNumber().Value();
    // Wrapping addition, as the stored seed and number may be anything.
    engine::Random::InitState(
        static_cast<int>(static_cast<uint32_t>(customerRewardSettingsInfo.seed) + static_cast<uint32_t>(number)));
    // A failed draw leaves the number alone, so the next call tries again with the same seed and
    // entry.
    if (!TryGetRewards(count, number, rewards, epicRewardsWeights)) return false;
    CurrentRewardNumber() = number + 1;
    return true;
}

bool RewardCustomerManager::TryGetRewards(int count, int rewardNumber, std::vector<RewardCustomerReward>& rewards,
                                          std::vector<WeightIndex>& epicRewardsWeights) {
    rewards.clear();
    CustomerRewardSettings* entry = nullptr;
    if (!customerRewardSettingsInfo.TryGetRewardSettings(rewardNumber, entry)) return false;
    // Set as soon as an entry is found, so the weights may have changed even when the method later
    // returns false.
    epicRewardsWeights = entry->epicRewardsWeights;

    std::vector<RewardCustomerReward> prizePool;
    std::vector<RewardCustomerReward> commonPool;
    // A reward can enter both pools: a locked Default item that is no coin pack may come up as the
    // prize and as a common card. The prize test ignores rewardType, while the common pool takes
    // Default rewards only.
    for (const RewardCustomerReward& reward : entry->rewardCustomerRewards) {
        if (!reward.showItem) continue;
        if (!IsCoinPack(reward.showItem) && !reward.showItem->IsOpen()) prizePool.push_back(reward);
        if (reward.rewardType == RewardType::Default && CanStillBeGiven(reward.showItem)) commonPool.push_back(reward);
    }
    // Epic coin packs are a fallback, used only when no other item is left to unlock; while one is
    // locked they cannot be the prize.
    if (prizePool.empty())
        for (const RewardCustomerReward& reward : entry->rewardCustomerRewards)
            if (reward.showItem && IsCoinPack(reward.showItem) && reward.rewardType == RewardType::Epic)
                prizePool.push_back(reward);
    // Both pools are required, even for a single card. The draws below dereference their result
    // and so depend on this check.
    if (prizePool.empty() || commonPool.empty()) return false;

    std::vector<RewardCustomerReward> drawn;
    // The prize is drawn first and the commons after it. Changing this order would change which
    // rewards a given seed yields. A count of 1 or less still gives the prize alone.
    drawn.push_back(*ArrayRandomExtension::RandomObjectWithWeights(prizePool));
    // The pool is not reduced between draws, so one common reward can appear on several cards.
    for (int i = 1; i < count; ++i) drawn.push_back(*ArrayRandomExtension::RandomObjectWithWeights(commonPool));
    // Without a seed function the shuffle starts from 0, which gives the same arrangement for the
    // same drawn cards.
    std::mt19937 shuffle(shuffleSeed ? shuffleSeed() : 0u);
    rewards = ArrayExtention::ShuffleList(drawn, shuffle);
    return true;
}

void RewardCustomerManager::ApplyRemotes(const CustomerRewardSettingsInfoSerialized* record) {
    if (!record || record->settings.empty()) {
        engine::Log::Warning("RewardCustomerManager: the remote schedule has no entries; the authored one stays");
        return;
    }
    // Replaces the whole schedule but not the running number, which is looked up in the new
    // entries from the next draw on. Rewards that do not resolve are dropped one by one; an entry
    // left without any makes TryGetRewards return false.
    customerRewardSettingsInfo = CustomerRewardSettingsInfoSerialized::Create(*record, Shop().ShopItems());
    engine::Log::Info("RewardCustomerManager: remote schedule applied");
}

void RewardCustomerManager::Serialize() {
    // Writes the schedule in force, which may be a remote one, not the authored record.
    recipeCustomerSerializedString =
        engine::json::ToJson(CustomerRewardSettingsInfoSerialized::CreateSerialized(customerRewardSettingsInfo));
}

void RewardCustomerManager::Deserialize() {
    CustomerRewardSettingsInfoSerialized record;
    std::string error;
    if (!engine::json::FromJson(recipeCustomerSerializedString, record, &error)) {
        engine::Log::Warning("RewardCustomerManager: the serialized schedule does not parse (" + error + ")");
        return;
    }
    // Takes the remote path, so a text that parses but has no entries is refused there as well.
    ApplyRemotes(&record);
}

}  // namespace kitchen
