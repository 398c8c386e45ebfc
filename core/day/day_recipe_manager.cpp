/*
 * Turns authored day-event records into what the event screens show: localized names, sprites and
 * the day's reward item. The records keep only strings such as keys and paths, and each call looks
 * them up again, so a changed shop catalogue shows at once. For the reward, the recipe manager
 * supplies the day, the day seeds the random generator, and the event's list and two fallback
 * lists are tried in turn for an item that is still locked.
 */
#include "core/day/day_recipe_manager.h"

#include <memory>

#include "core/recipes/recipe_manager.h"
#include "economy/items/shop_item_base.h"
#include "economy/items/shop_item_catalog.h"
#include "engine/core/assets.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/values/value_json.h"

namespace kitchen {

namespace {

engine::Sprite* LoadSprite(const std::string& path) {
    return path.empty() ? nullptr : engine::Assets::Load<engine::Sprite>(path);
}

// A key tells neither the item's type nor whether it is open, so every type is searched in both
// states. The first item with the key wins.
ShopItemBase* FindShopItem(const IShopItemCatalog& catalog, const std::string& key) {
    std::vector<ShopItemBase*> items;
    for (const auto& member : EnumMembers<ItemType>())
        for (bool opened : {false, true}) {
            if (!catalog.TryGetAll(member.value, opened, items)) continue;
            for (ShopItemBase* item : items)
                if (item && item->ContentKey() == key) return item;
        }
    return nullptr;
}

// The items of the keys that the shop has, in key order.
std::vector<ShopItemBase*> ResolveItems(const std::vector<std::string>& keys) {
    std::vector<ShopItemBase*> result;
    // An empty list returns before the catalogue is looked at, so it causes no warning when there
    // is no shop.
    if (keys.empty()) return result;
    const IShopItemCatalog* catalog = ShopItemCatalog::Current();
    if (!catalog) {
        engine::Log::Warning("DayRecipeManager: no shop catalogue to find the reward items in");
        return result;
    }
    // Unknown keys are skipped, so the result can be shorter than the list. A key listed twice
    // appears twice and gets two chances in the draw.
    for (const std::string& key : keys) {
        if (ShopItemBase* item = FindShopItem(*catalog, key))
            result.push_back(item);
        else
            engine::Log::Warning("DayRecipeManager: reward item " + key + " is not in the shop");
    }
    return result;
}

// One draw over the locked items of the list; none, without a draw, when
// every item is open.
ShopItemBase* PickLocked(const std::vector<ShopItemBase*>& items) {
    std::vector<ShopItemBase*> locked;
    for (ShopItemBase* item : items)
        if (!item->IsOpen()) locked.push_back(item);
    // Leaving before the draw uses up no random number, so the next list's draw is still the first
    // after seeding.
    if (locked.empty()) return nullptr;
    // The index counts locked items only. Opening one shortens the list, so the same seed can then
    // land on another item.
    return locked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

// A missing or null member leaves the target as it was, which keeps the defaults of a new record
// and the current values of the manager. A member of the wrong type throws.
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, engine::Color>)
        value_json::Read(*it, out);
    else
        out = it->template get<T>();
}

RecipeResultInfo ReadRecipeResultInfo(const nlohmann::json& j) {
    RecipeResultInfo info;
    Read(j, "name", info.name);
    Read(j, "icon", info.icon);
    return info;
}

DayEventInfo ReadDayEventInfo(const nlohmann::json& j) {
    DayEventInfo info;
    Read(j, "dayEventType", info.dayEventType);
    Read(j, "eventName", info.eventName);
    Read(j, "icon", info.icon);
    Read(j, "locationMapIcon", info.locationMapIcon);
    // Taking the value as an array makes any other JSON type throw, where a plain loop would
    // accept an object and walk its values.
    if (const auto it = j.find("recipeResultInfos"); it != j.end() && !it->is_null())
        for (const auto& entry : it->get_ref<const nlohmann::json::array_t&>())
            info.recipeResultInfos.push_back(ReadRecipeResultInfo(entry));
    Read(j, "recipeResultTypes", info.recipeResultTypes);
    Read(j, "headerColor", info.headerColor);
    Read(j, "headerColorBack", info.headerColorBack);
    Read(j, "progressColor", info.progressColor);
    Read(j, "popupHeaderColor", info.popupHeaderColor);
    Read(j, "popupHeaderColorBack", info.popupHeaderColorBack);
    Read(j, "popupHeaderColorLabel", info.popupHeaderColorLabel);
    Read(j, "rewardItems", info.rewardItems);
    return info;
}

}  // namespace

std::string RecipeResultInfo::LocalizationName() const { return engine::sdk::Plovix::getLocalizedString(name); }

engine::Sprite* RecipeResultInfo::Icon() const { return LoadSprite(icon); }

std::string DayEventInfo::LocalizationName() const { return engine::sdk::Plovix::getLocalizedString(eventName); }

engine::Sprite* DayEventInfo::Icon() const { return LoadSprite(icon); }

engine::Sprite* DayEventInfo::LocationMapIcon() const { return LoadSprite(locationMapIcon); }

std::vector<ShopItemBase*> DayEventInfo::RewardItems() const { return ResolveItems(rewardItems); }

std::vector<ShopItemBase*> DayRecipeManager::DefaultRewardItems() const { return ResolveItems(defaultRewardItems); }

std::vector<ShopItemBase*> DayRecipeManager::ConsumableRewardItems() const {
    return ResolveItems(consumableRewardItems);
}

bool DayRecipeManager::TryGetDayEvent(DayEventType type, const DayEventInfo*& outInfo) const {
    for (const auto& info : dayEventInfos)
        if (info.dayEventType == type) {
            // The pointer leads into dayEventInfos, so it must not be kept across a FromJson call
            // that replaces the list.
            outInfo = &info;
            return true;
        }
    outInfo = nullptr;
    return false;
}

bool DayRecipeManager::TryGetShopItem(DayEventType type, ShopItemBase*& outShopItemBase) const {
    // Cleared first, so the caller never sees an old item when the result is false.
    outShopItemBase = nullptr;
    int day = 0;
    const IRecipeDaySet* recipeSet = nullptr;
    std::shared_ptr<IRecipe> recipe;
    // Only the day is used from this call; the recipe set and the recipe are there to receive its
    // other results.
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, recipeSet, recipe, true);

    // Seeded by the day alone, so every screen of the day offers the same item.
    engine::Random::InitState(day + randomSeed);
    const DayEventInfo* info = nullptr;
    if (TryGetDayEvent(type, info) && !info->rewardItems.empty()) outShopItemBase = PickLocked(info->RewardItems());
    // Reached with no item when the event is unknown, lists no rewards, has none in the shop, or
    // has only open ones. The consumable list follows under the same condition.
    if (!outShopItemBase) outShopItemBase = PickLocked(DefaultRewardItems());
    if (!outShopItemBase) outShopItemBase = PickLocked(ConsumableRewardItems());
    return outShopItemBase != nullptr;
}

void DayRecipeManager::FromJson(const nlohmann::json& data) {
    Read(data, "randomSeed", randomSeed);
    if (const auto it = data.find("dayEventInfos"); it != data.end() && !it->is_null()) {
        // Built aside and moved in at the end, so an entry that throws leaves the present events
        // whole. An empty array removes them all.
        std::vector<DayEventInfo> infos;
        for (const auto& entry : it->get_ref<const nlohmann::json::array_t&>())
            infos.push_back(ReadDayEventInfo(entry));
        dayEventInfos = std::move(infos);
    }
    Read(data, "defaultRewardItems", defaultRewardItems);
    Read(data, "consumableRewardItems", consumableRewardItems);
}

}  // namespace kitchen
