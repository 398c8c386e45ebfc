/*
 * Offers locked ingredients at a price, taken from an event pool, a location pool and a shared
 * base pool in that order. Each pool's lists work as queues: a taken type goes to the back, and
 * the reordered pools are saved so that the next draw continues from there. Loading returns
 * copies, either of the stored text or of the authored pools, and a draw changes and saves those
 * copies. CheckIngredients only counts what is available, while TryGetNextIngredients takes items
 * and moves the queues on. Both work on the item list handed to Initialize.
 */
#include "economy/rewards/reward_ingredients_data.h"

#include <algorithm>
#include <string>

#include "engine/util/log.h"

namespace kitchen {

namespace {

// The stored pools, or copies of the authored ones when the key holds no
// text or a text that does not parse.
template <class T>
T LoadPools(const StringPrefsReactiveProperty* stored, std::string_view key, const T& authored) {
    // Returns a copy, so a draw can reorder the result without touching the authored pools. A null
    // property means that no persistent state exists yet.
    if (!stored || stored->Value().empty()) return authored;
    T loaded;
    std::string error;
    if (!engine::json::FromJson(stored->Value(), loaded, &error)) {
        engine::Log::Warning("RewardIngredientsData: stored " + std::string(key) + " does not parse (" + error +
                             "); the authored pools are used");
        return authored;
    }
    return loaded;
}

// The member pointer lets one search serve both eventType and hubType. The first match wins, and
// the result points into the caller's vector, so changes made through it are saved with that
// vector.
template <class Pool, class Key>
Pool* FindPool(std::vector<Pool>& pools, Key Pool::*field, Key key) {
    for (auto& pool : pools)
        if (pool.*field == key) return &pool;
    return nullptr;
}

bool HasLocked(const std::vector<IngredientShopItem*>& locked, IngredientType type) {
    return std::any_of(locked.begin(), locked.end(),
                       [type](const IngredientShopItem* item) { return item->ingredientType == type; });
}

// Counts list entries, not items: a list of A, B, C with only B opened gives 2. A type listed
// twice counts twice, just as FindAvailableIngredients would take it twice.
int Available(const std::vector<IngredientType>* list, const std::vector<IngredientShopItem*>& locked) {
    if (!list) return 0;
    return static_cast<int>(
        std::count_if(list->begin(), list->end(), [&locked](IngredientType type) { return HasLocked(locked, type); }));
}

// Accepts null because FindPool finds nothing for an event or location without a pool; such a pool
// counts as 0.
int Available(const BaseRewardIngredientsInfo* pool, const std::vector<IngredientShopItem*>& locked) {
    if (!pool) return 0;
    return Available(&pool->commonIngredients, locked) + Available(&pool->epicIngredients, locked);
}

// Takes up to n locked items in list order, then moves each taken type to
// the back of the list.
std::vector<IngredientShopItem*> FindAvailableIngredients(std::vector<IngredientType>* list, int n,
                                                          const std::vector<IngredientShopItem*>& locked) {
    std::vector<IngredientShopItem*> taken;
    if (!list || n <= 0) return taken;
    for (IngredientType type : *list) {
        if (static_cast<int>(taken.size()) >= n) break;
        const auto item = std::find_if(locked.begin(), locked.end(),
                                       [type](const IngredientShopItem* i) { return i->ingredientType == type; });
        // A type with no locked item is passed over and does not use up any of n.
        if (item != locked.end()) taken.push_back(*item);
    }
    // A separate pass, since erasing inside the loop above would invalidate its iterators. With A,
    // B, C, D, B opened and n = 2, A and C are taken and the list becomes B, D, A, C.
    for (const IngredientShopItem* item : taken) {
        // Always finds an entry, as each taken type came from this list and goes back into it;
        // erase would not accept the end iterator.
        const auto at = std::find(list->begin(), list->end(), item->ingredientType);
        list->erase(at);
        list->push_back(item->ingredientType);
    }
    return taken;
}

// Takes from the lists in order until target items are taken.
void TakeInTurn(std::initializer_list<std::vector<IngredientType>*> lists, int target,
                const std::vector<IngredientShopItem*>& locked, std::vector<IngredientShopItem*>& out) {
    // What one list cannot supply passes to the next. For a target of 3, an event list giving 2
    // leaves 1 for the location list; if that is met, the base list is asked for 0 and keeps its
    // order.
    int missing = target;
    for (auto* list : lists) {
        auto taken = FindAvailableIngredients(list, missing, locked);
        missing -= static_cast<int>(taken.size());
        out.insert(out.end(), taken.begin(), taken.end());
    }
}

}  // namespace

bool RewardIngredientsData::TryParseRemote(std::string_view text, RewardIngredientsData& out) {
    engine::json::Value parsed;
    std::string error;
    RewardIngredientsData record;
    if (engine::json::Parse(text, parsed, &error) && parsed.is_object()) {
        // Tested on the raw tree, where an absent or null member can still be told from an empty
        // one. An empty list passes this test.
        for (const char* member : {"eventRewardIngredientsInfos", "locationRewardIngredientsInfos",
                                   "baseRewardIngredientsInfo"}) {
            const auto it = parsed.find(member);
            if (it == parsed.end() || it->is_null()) {
                engine::Log::Warning(std::string("RewardIngredientsData: the remote record has no ") + member +
                                     "; nothing applied");
                return false;
            }
        }
        // The second parse fills the typed record and can still fail on a member of the wrong
        // type. The record is local, so out changes only on success.
        if (engine::json::FromJson(text, record, &error)) {
            out = std::move(record);
            return true;
        }
    } else if (error.empty()) {
        // Valid JSON such as an array brings no parser error, so the warning needs a reason of its
        // own.
        error = "not an object";
    }
    engine::Log::Warning("RewardIngredientsData: the remote record does not parse (" + error + "); nothing applied");
    return false;
}

void RewardIngredientsData::Initialize(const std::vector<IngredientShopItem*>* items) {
    // Keeps the pointer, not a copy, so the vector must outlive its use here.
    ingredientItems = items;
    persistent = std::make_shared<Persistent>();
}

IntPrefsReactiveProperty& RewardIngredientsData::IngredientBuyIndex() {
    // Creating the state here also turns on the Save methods, which do nothing while it is null.
    if (!persistent) persistent = std::make_shared<Persistent>();
    return persistent->ingredientBuyIndex;
}

// Restarts the queues by storing the authored pools over the saved ones. The buy index stays as it
// is.
void RewardIngredientsData::Clear() {
    SaveEventRewardIngredientsInfos(eventRewardIngredientsInfos);
    SaveLocationRewardIngredientsInfos(locationRewardIngredientsInfos);
    SaveBaseRewardIngredientsInfo(baseRewardIngredientsInfo);
}

std::vector<EventRewardIngredientsInfo> RewardIngredientsData::LoadEventRewardIngredientsInfos() const {
    return LoadPools(persistent ? &persistent->eventPools : nullptr, EVENT_POOLS_KEY, eventRewardIngredientsInfos);
}

std::vector<LocationRewardIngredientsInfo> RewardIngredientsData::LoadLocationRewardIngredientsInfos() const {
    return LoadPools(persistent ? &persistent->locationPools : nullptr, LOCATION_POOLS_KEY,
                     locationRewardIngredientsInfos);
}

BaseRewardIngredientsInfo RewardIngredientsData::LoadBaseRewardIngredientsInfo() const {
    return LoadPools(persistent ? &persistent->basePool : nullptr, BASE_POOL_KEY, baseRewardIngredientsInfo);
}

void RewardIngredientsData::SaveEventRewardIngredientsInfos(const std::vector<EventRewardIngredientsInfo>& infos) {
    if (persistent) persistent->eventPools.SetValue(engine::json::ToJson(infos));
}

void RewardIngredientsData::SaveLocationRewardIngredientsInfos(
    const std::vector<LocationRewardIngredientsInfo>& infos) {
    if (persistent) persistent->locationPools.SetValue(engine::json::ToJson(infos));
}

void RewardIngredientsData::SaveBaseRewardIngredientsInfo(const BaseRewardIngredientsInfo& info) {
    if (persistent) persistent->basePool.SetValue(engine::json::ToJson(info));
}

// The open state is read afresh on each call, so an item opened since the last draw is no longer
// offered. The result keeps the order of the item list.
std::vector<IngredientShopItem*> RewardIngredientsData::LockedItems() const {
    std::vector<IngredientShopItem*> locked;
    if (!ingredientItems) return locked;
    for (IngredientShopItem* item : *ingredientItems)
        if (item && !item->IsOpen()) locked.push_back(item);
    return locked;
}

bool RewardIngredientsData::CheckIngredients(DayEventType eventType, HubType hubType, int count) const {
    // Checked first, because without a price row TryGetNextIngredients cannot build an offer
    // however many items are locked.
    if (rewardIngredientsCost.empty()) {
        engine::Log::Error("RewardIngredientsData: the price table has no row; no ingredient offer");
        return false;
    }
    auto events = LoadEventRewardIngredientsInfos();
    auto locations = LoadLocationRewardIngredientsInfos();
    const auto base = LoadBaseRewardIngredientsInfo();
    const auto locked = LockedItems();
    const int e = Available(FindPool(events, &EventRewardIngredientsInfo::eventType, eventType), locked);
    const int l = Available(FindPool(locations, &LocationRewardIngredientsInfo::hubType, hubType), locked);
    const int b = Available(&base, locked);
    // Counts are never negative, so this comes down to the total: 1 + 1 + 2 satisfies a count of
    // 4. Commons and epics are added together, as a draw can fill a shortage of one with the
    // other.
    return e >= count || e + l >= count || e + l + b >= count;
}

bool RewardIngredientsData::TryGetNextIngredients(DayEventType eventType, HubType hubType,
                                                  int commonIngredientsCount, int epicIngredientsCount,
                                                  std::vector<RewardIngredientsCostInfo>& infos) {
    infos.clear();
    if (rewardIngredientsCost.empty()) {
        engine::Log::Error("RewardIngredientsData: the price table has no row; no ingredient offer");
        return false;
    }
    auto events = LoadEventRewardIngredientsInfos();
    auto locations = LoadLocationRewardIngredientsInfos();
    auto base = LoadBaseRewardIngredientsInfo();
    const auto locked = LockedItems();
    // Points into the local copies, so events, locations and base must stay in place until they
    // are saved below.
    EventRewardIngredientsInfo* e = FindPool(events, &EventRewardIngredientsInfo::eventType, eventType);
    LocationRewardIngredientsInfo* l = FindPool(locations, &LocationRewardIngredientsInfo::hubType, hubType);

    const auto common = [](BaseRewardIngredientsInfo* pool) { return pool ? &pool->commonIngredients : nullptr; };
    const auto epic = [](BaseRewardIngredientsInfo* pool) { return pool ? &pool->epicIngredients : nullptr; };
    const int commonAvailable = Available(common(e), locked) + Available(common(l), locked) +
                                Available(common(&base), locked);
    const int epicAvailable = Available(epic(e), locked) + Available(epic(l), locked) + Available(epic(&base), locked);
    // A shortage of one kind raises the target of the other, up to what is available. Asked for 2
    // commons and 1 epic with 5 commons and no epics locked, the targets are min(5, 2 + 1) = 3 and
    // min(0, 1) = 0. With 1 common and 4 epics locked they are 1 and 2.
    const int commonTarget =
        std::min(commonAvailable, commonIngredientsCount + std::max(0, epicIngredientsCount - epicAvailable));
    const int epicTarget =
        std::min(epicAvailable, epicIngredientsCount + std::max(0, commonIngredientsCount - commonAvailable));

    std::vector<IngredientShopItem*> taken;
    // Commons go first, so they come before the epics in infos.
    TakeInTurn({common(e), common(l), common(&base)}, commonTarget, locked, taken);
    TakeInTurn({epic(e), epic(l), epic(&base)}, epicTarget, locked, taken);

    // Saved even when nothing was taken. From then on the stored text is loaded in place of the
    // authored pools, so later changes to those take effect only after Clear.
    SaveEventRewardIngredientsInfos(events);
    SaveLocationRewardIngredientsInfos(locations);
    SaveBaseRewardIngredientsInfo(base);

    const int rows = static_cast<int>(rewardIngredientsCost.size());
    // Buying past the table stays on its last row: with 3 rows, index 5 uses row 2, and a negative
    // index uses row 0. The check for an empty table above keeps the upper bound from falling
    // below 0, which std::clamp does not allow.
    const int row = std::clamp(IngredientBuyIndex().Value(), 0, rows - 1);
    const RewardIngredientsCost& price = rewardIngredientsCost[static_cast<size_t>(row)];
    // Every item of one draw gets the same price row; the buy index is only read here, not
    // advanced.
    for (IngredientShopItem* item : taken) infos.push_back({price.cost1, price.cost2, price.reward, item});
    return !infos.empty();
}

}  // namespace kitchen
