/*
 * Holds the items and costs of the economy, builds the catalogues over them, answers lookups and
 * passes purchases to the shop of the cost's type. The catalogues hold plain pointers, so items
 * and costs are loaded first and the catalogues are resolved by key after them. Three lookups are
 * built on first use and then kept; CollectAllShopItems drops two of them, so changes to the lists
 * or the shop catalogue belong before the first lookup. The authoring methods turn the same data
 * into JSON text and back, and the way back ends in ApplyRemotes, which refuses empty records.
 */
#include "economy/shop/shop_manager.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "economy/costs/cost_value_factory.h"
#include "economy/costs/currency_cost_values.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/items/shop_item_factory.h"
#include "economy/shop/key_lookup.h"
#include "economy/shop/shop_item_adapter.h"
#include "economy/shop/shops.h"
#include "engine/core/engine.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/utilities/unique_id_creater.h"

namespace kitchen {

namespace {

using State = PurchaseResult::PurchaseResultState;

// The types that are always equipped and so need a default item.
constexpr ItemType kEquipableTypes[] = {ItemType::Knife,    ItemType::TablewarePack, ItemType::Kitchen,
                                        ItemType::CookBody, ItemType::CookExtra,     ItemType::CookHead};

template <class T>
bool ParseRemote(const std::string& text, T& out, const char* what) {
    std::string error;
    if (engine::json::FromJson(text, out, &error)) return true;
    engine::Log::Warning(std::string("ShopManager: ") + what + " does not parse (" + error + "); nothing applied");
    return false;
}

// Logs whether a remote record is taken; an empty one keeps the authored data.
bool Accepted(bool taken, const char* what) {
    if (taken)
        engine::Log::Info(std::string("ShopManager: remote ") + what + " applied");
    else
        engine::Log::Warning(std::string("ShopManager: remote ") + what + " holds no data; the authored one stays");
    return taken;
}

// The whole key has to be a number that fits int32_t: "12" passes, "12a" stops before the a and
// fails, and "99999999999" is out of range. from_chars accepts no leading space or plus sign
// either.
bool ParseKey(const std::string& key, int32_t& number) {
    const char* end = key.data() + key.size();
    const auto [at, fault] = std::from_chars(key.data(), end, number);
    return fault == std::errc() && at == end;
}

// Checks and registers the keys, gives new ones to empty keys, then orders
// the list by asset name.
template <class T, class GetKey, class SetKey>
void CollectKeys(std::vector<T*>& list, GetKey getKey, SetKey setKey) {
    // The ID registry is shared static state, so it is cleared before use and again at the end.
    // Each list is thus checked on its own, and an item and a cost may carry the same number.
    UniqueIDCreater::Clear();
    for (T* asset : list) {
        const std::string& key = getKey(*asset);
        if (key.empty()) continue;
        int32_t number = 0;
        // A key that is no number or is already taken is only logged; the asset keeps it.
        if (!ParseKey(key, number) || !UniqueIDCreater::AddID(number))
            engine::Log::Error("Cannot parse ID [" + key + "]");
    }
    // New IDs are drawn only after the existing keys are registered; in a single pass, a new ID
    // could equal a key further down the list.
    for (T* asset : list)
        if (getKey(*asset).empty()) setKey(*asset, std::to_string(UniqueIDCreater::GetNewID()));
    UniqueIDCreater::Clear();
    std::stable_sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->GetName() < b->GetName(); });
}

}  // namespace

// FindShop takes the first shop whose cost type matches, so the order matters only if two shops
// share a type. A new cost type needs its shop added here, or Buy reports Error for it.
ShopManager::ShopManager() {
    _shops.push_back(std::make_unique<CoinsShop>());
    _shops.push_back(std::make_unique<GemsShop>());
    _shops.push_back(std::make_unique<RewardedVideoShop>());
    _shops.push_back(std::make_unique<CoinsUpgradableShop>());
    _shops.push_back(std::make_unique<GemsUpgradableShop>());
}

ShopManager::~ShopManager() {
    // The catalogue pointer is cleared only if it still names this manager, so one registered
    // later is left in place.
    if (ShopItemCatalog::Current() == this) ShopItemCatalog::Set(nullptr);
}

void ShopManager::OnInstanceCreated() {
    for (CostValue* cost : costValues)
        if (!cost->IsInitialized()) cost->Initialize();
    rewardIngredientsData.Initialize(&ingredientsShopItems);
    engine::Ref<ShopManager> self(this);
    engine::Engine::AddQuitHook([self] {
        if (ShopManager* manager = self.Get()) manager->Release();
    });
    ShopItemCatalog::Set(this);
}

void ShopManager::Release() {
    for (CostValue* cost : costValues)
        if (cost->IsInitialized()) cost->Release();
}

// The raw pointer is taken before the move, which empties item. ownedItems keeps the object alive
// while shopItems is the working list; the address stays valid when either vector grows, because
// only the unique_ptr moves. CollectAllShopItems sorts shopItems alone, so the two lists need not
// match by index.
ShopItemBase* ShopManager::AddShopItem(std::unique_ptr<ShopItemBase> item) {
    ShopItemBase* raw = item.get();
    ownedItems.push_back(std::move(item));
    shopItems.push_back(raw);
    return raw;
}

CostValue* ShopManager::AddCostValue(std::unique_ptr<CostValue> cost) {
    CostValue* raw = cost.get();
    ownedCosts.push_back(std::move(cost));
    costValues.push_back(raw);
    return raw;
}

// Purchases.

const Shop* ShopManager::FindShop(const CostValue* cost) const {
    // The shop is picked by CostType, but the shop then checks the class of the cost with a
    // dynamic_cast; both have to agree before a purchase goes through.
    if (!cost) return nullptr;
    for (const auto& shop : _shops)
        if (shop->CostType() == cost->CostType()) return shop.get();
    return nullptr;
}

bool ShopManager::CanPurchase(const CostValue* cost, const IShopItem* item) const {
    const Shop* shop = FindShop(cost);
    return shop && shop->CanPurchase(cost, item);
}

void ShopManager::Buy(IShopItem* item, CostValue* cost, PurchaseCallback callback) {
    // FindShop is const so that CanPurchase can share it. The shops themselves are not const
    // objects, so casting const away is well defined here.
    Shop* shop = const_cast<Shop*>(FindShop(cost));
    if (!shop) {
        if (callback) callback(PurchaseResult{State::Error, cost, item});
        return;
    }
    shop->Buy(item, cost, std::move(callback));
}

// Lookups.

const std::unordered_map<std::string, ShopItemBase*>& ShopManager::ShopItemsSet() const {
    if (!_cachedShopItemsSet) {
        _cachedShopItemsSet = std::make_unique<std::unordered_map<std::string, ShopItemBase*>>();
        // emplace does not overwrite, so of two items with the same key the one earlier in
        // shopItems is found.
        for (ShopItemBase* item : shopItems) _cachedShopItemsSet->emplace(item->ContentKey(), item);
    }
    return *_cachedShopItemsSet;
}

const std::unordered_map<const ShopItemBase*, std::vector<CostValue*>>& ShopManager::ShopItemsCostsSet() const {
    if (!_cachedShopItemsCostsSet) {
        _cachedShopItemsCostsSet = std::make_unique<std::unordered_map<const ShopItemBase*, std::vector<CostValue*>>>();
        // An item listed in several groups keeps the costs of the first one. The cost list is
        // copied, so a later change of shopInfo does not show in a lookup already built.
        for (const auto& typeGroup : shopInfo.data)
            for (const auto& group : typeGroup.costsGroups)
                for (const ShopItemBase* item : group.shopItems) _cachedShopItemsCostsSet->emplace(item, group.costsValues);
    }
    return *_cachedShopItemsCostsSet;
}

const ShopManager::TypedItems& ShopManager::TypedShopItemsSet() const {
    if (!_cachedTypedShopItemsSet) {
        // Each list starts in catalogue order and then takes the items of the type that the
        // catalogue leaves out: if it lists B, A and shopItems holds A, B, C, the result is B, A,
        // C.
        auto typed = std::make_unique<TypedItems>();
        const auto addOnce = [](std::vector<ShopItemBase*>& list, ShopItemBase* item) {
            if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
        };
        for (const auto& typeGroup : shopInfo.data) {
            if (typed->count(typeGroup.type)) continue;
            auto& list = (*typed)[typeGroup.type];
            for (const auto& group : typeGroup.costsGroups)
                for (ShopItemBase* item : group.shopItems) addOnce(list, item);
        }
        for (ShopItemBase* item : shopItems) addOnce((*typed)[item->CurrentItemType()], item);
        _cachedTypedShopItemsSet = std::move(typed);
    }
    return *_cachedTypedShopItemsSet;
}

bool ShopManager::TryGetShopItem(const std::string& key, ShopItemBase*& item) const {
    const auto& set = ShopItemsSet();
    const auto found = set.find(key);
    item = found != set.end() ? found->second : nullptr;
    return item != nullptr;
}

bool ShopManager::TryGetAll(ItemType type, const std::vector<ShopItemBase*>*& items) const {
    const auto& typed = TypedShopItemsSet();
    const auto found = typed.find(type);
    // The pointer leads into the cached lookup, so a caller must not keep it across
    // CollectAllShopItems, which frees that lookup.
    items = found != typed.end() ? &found->second : nullptr;
    return items && !items->empty();
}

bool ShopManager::TryGetAll(ItemType type, bool opened, std::vector<ShopItemBase*>& items) const {
    items.clear();
    const std::vector<ShopItemBase*>* all = nullptr;
    TryGetAll(type, all);
    if (!all) return false;
    for (ShopItemBase* item : *all)
        if (item->IsOpen() == opened) items.push_back(item);
    return !items.empty();
}

bool ShopManager::TryGetCurrentOrDefaultShopItem(const std::string& key, ItemType type, ShopItemBase*& item) const {
    ShopItemBase* keyed = nullptr;
    // A key that belongs to an item of another type counts as unknown, so asking for a Kitchen
    // with the key of a Knife falls through to the default.
    if (TryGetShopItem(key, keyed) && keyed->CurrentItemType() == type) {
        item = keyed;
        return true;
    }
    item = nullptr;
    const std::vector<ShopItemBase*>* all = nullptr;
    if (!TryGetAll(type, all)) return false;
    const auto isDefault = std::find_if(all->begin(), all->end(), [](const ShopItemBase* i) { return i->IsDefault(); });
    item = isDefault != all->end()
               ? *isDefault
               : (*all)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all->size())))];
    return true;
}

const std::vector<CostValue*>* ShopManager::TryGetCosts(const ShopItemBase* item) const {
    const auto& set = ShopItemsCostsSet();
    const auto found = set.find(item);
    // Null means that the shop catalogue does not list the item; a listed item whose group has no
    // costs gives a pointer to an empty list.
    return found != set.end() ? &found->second : nullptr;
}

bool ShopManager::CanPurchaseAnyItem(ItemType type) const {
    for (const auto& typeGroup : shopInfo.data) {
        if (typeGroup.type != type) continue;
        for (const auto& group : typeGroup.costsGroups) {
            // The first closed item that is not a default stands for the whole group; with none
            // left, the group has nothing to sell.
            const auto closed = std::find_if(group.shopItems.begin(), group.shopItems.end(),
                                             [](const ShopItemBase* i) { return !i->IsDefault() && !i->IsOpen(); });
            if (closed == group.shopItems.end()) continue;
            // The level is the number of open items that are not defaults. In a group of one
            // default, two bought and one closed item it is 2, and an upgradable price is then
            // checked as GetCost(2).
            const int level = static_cast<int>(std::count_if(
                group.shopItems.begin(), group.shopItems.end(),
                [](const ShopItemBase* i) { return i->IsOpen() && !i->IsDefault(); }));
            for (const CostValue* cost : group.costsValues) {
                bool can = false;
                if (dynamic_cast<const CoinsUpgradableCostValue*>(cost)) {
                    // An upgradable price can only be asked for an item that has a level, so the
                    // closed item is wrapped in an adapter carrying the count. The adapter lives
                    // for this one check, which takes it as const and opens nothing.
                    const ShopItemAdapter adapter(*closed, level);
                    can = CanPurchase(cost, &adapter);
                } else {
                    can = CanPurchase(cost, *closed);
                }
                if (can) return true;
            }
        }
    }
    return false;
}

bool ShopManager::CanPurchaseAnyShopItem() const {
    for (const auto& member : EnumMembers<ItemType>())
        if (CanPurchaseAnyItem(member.value)) return true;
    return false;
}

bool ShopManager::CanPurchaseAnyWardrobeItem(ItemType type, bool includeRewardedVideoCost) const {
    for (const auto& typeInfo : wardrobeShopInfo.data) {
        if (typeInfo.type != type) continue;
        for (const auto& group : typeInfo.groupInfos)
            for (const auto& entry : group.shopItemInfos) {
                if (!entry.shopItem || !entry.costValue) continue;
                if (entry.shopItem->IsDefault() || entry.shopItem->IsOpen()) continue;
                if (!CanPurchase(entry.costValue, entry.shopItem)) continue;
                if (entry.costValue->CostType() == CostType::RewardedVideo && !includeRewardedVideoCost) continue;
                return true;
            }
        // The first entry of the type decides: unlike in CanPurchaseAnyItem, later entries of the
        // same type are not searched.
        return false;
    }
    return false;
}

bool ShopManager::CanPurchaseAnyWardrobeItem(bool includeRewardedVideoCost) const {
    for (const auto& typeInfo : wardrobeShopInfo.data)
        if (CanPurchaseAnyWardrobeItem(typeInfo.type, includeRewardedVideoCost)) return true;
    return false;
}

// Remote forms.

void ShopManager::ApplyRemotes(const ShopInfosSerializable* record) {
    if (!Accepted(record && !record->data.empty(), "shop catalogue")) return;
    // Keys are resolved against the lists as they stand, so items and costs must be loaded and
    // have their keys before this runs.
    shopInfo = record->Convert(costValues, shopItems);
}

void ShopManager::ApplyRemotes(const CostsInfosSerializable* record) {
    if (!Accepted(record && !record->data.empty(), "cost table")) return;
    CostsInfosSerializable::SetValuesData(*record, costValues);
}

void ShopManager::ApplyRemotes(const SerializedWardrobeShopInfo* record) {
    if (!Accepted(record && !record->data.empty(), "wardrobe catalogue")) return;
    wardrobeShopInfo = record->Deserialize(shopItems, costValues);
}

void ShopManager::ApplyRemotes(const kitchen::RewardIngredientsData* record) {
    if (!Accepted(record && !record->rewardIngredientsCost.empty(), "reward ingredient data")) return;
    rewardIngredientsData = *record;
    // The assignment replaces the whole object, with whatever link to the ingredient list the old
    // one had, so Initialize has to follow it.
    rewardIngredientsData.Initialize(&ingredientsShopItems);
    rewardIngredientsData.Clear();
}

void ShopManager::ApplyRemotes(const IngredientShopItemData* record) {
    if (!Accepted(record && !record->data.empty(), "ingredient data")) return;
    record->Deserialize(ingredientsShopItems);
}

// Authoring aids.

void ShopManager::CollectAllShopItems() {
    CollectKeys(
        shopItems, [](const ShopItemBase& i) -> const std::string& { return i.ContentKey(); },
        [](ShopItemBase& i, std::string key) { i.SetContentKey(std::move(key)); });
    // New keys make the key lookup stale, and the sort does the same to the type lookup. The cost
    // lookup goes by item address, which neither step alters, so it stays.
    _cachedShopItemsSet.reset();
    _cachedTypedShopItemsSet.reset();
}

void ShopManager::CollectAllCostValues() {
    CollectKeys(
        costValues, [](const CostValue& c) -> const std::string& { return c.CostKey(); },
        [](CostValue& c, std::string key) { c.SetCostKey(std::move(key)); });
}

std::vector<std::string> ShopManager::CheckData() const {
    std::vector<std::string> faults;
    for (ItemType type : kEquipableTypes) {
        const bool hasDefault = std::any_of(shopItems.begin(), shopItems.end(), [type](const ShopItemBase* i) {
            return i->CurrentItemType() == type && i->IsDefault();
        });
        if (!hasDefault)
            faults.push_back("Item type " + EnumToString(type) +
                             " has no default item; its fallback draws a different item on every call");
    }
    return faults;
}

void ShopManager::SerializeShopInfo() {
    // Both collections run first because Convert names items and costs by key, and an asset with
    // an empty key could not be told apart when the text is read back.
    CollectAllCostValues();
    CollectAllShopItems();
    shopInfoSerializedString = engine::json::ToJson(shopInfo.Convert());
}

void ShopManager::SerializeCostValues() {
    CollectAllCostValues();
    CollectAllShopItems();
    costValuesSerializedString = engine::json::ToJson(CostsInfosSerializable::CreateData(costValues));
}

void ShopManager::SerializeWardrobeShopInfo() {
    CollectAllCostValues();
    CollectAllShopItems();
    serializedWardrobeShopInfoString = engine::json::ToJson(wardrobeShopInfo.Serialize());
}

void ShopManager::SerializeIngredientsValues() {
    IngredientShopItemData data;
    data.Serialize(ingredientsShopItems);
    ingredientsSerializedString = engine::json::ToJson(data);
}

void ShopManager::SerializeRewardIngredientsData() {
    rewardIngredientsDataSerializedString = engine::json::ToJson(rewardIngredientsData);
}

void ShopManager::DeserializeShopInfo() {
    CollectAllCostValues();
    CollectAllShopItems();
    ShopInfosSerializable record;
    if (ParseRemote(shopInfoSerializedString, record, "shop catalogue")) ApplyRemotes(&record);
}

void ShopManager::DeserializeCostValues() {
    CollectAllCostValues();
    CollectAllShopItems();
    CostsInfosSerializable record;
    if (ParseRemote(costValuesSerializedString, record, "cost table")) ApplyRemotes(&record);
}

void ShopManager::DeserializeWardrobeShopInfo() {
    CollectAllCostValues();
    CollectAllShopItems();
    SerializedWardrobeShopInfo record;
    if (ParseRemote(serializedWardrobeShopInfoString, record, "wardrobe catalogue")) ApplyRemotes(&record);
}

void ShopManager::DeserializeIngredientsValues() {
    IngredientShopItemData record;
    if (ParseRemote(ingredientsSerializedString, record, "ingredient data")) ApplyRemotes(&record);
}

void ShopManager::DeserializeRewardIngredientsData() {
    kitchen::RewardIngredientsData record;
    if (kitchen::RewardIngredientsData::TryParseRemote(rewardIngredientsDataSerializedString, record))
        ApplyRemotes(&record);
}

// The settings file: items and costs by kind, the catalogues in their key
// form, the ingredient items by key and the reward data.
void ShopManager::FromJson(const nlohmann::json& data) {
    // Items and costs are created first, since the catalogues below are resolved against shopItems
    // and costValues. Both loops append, so a second call adds to the lists and does not replace
    // them.
    if (const auto it = data.find("shopItems"); it != data.end())
        for (auto& item : CreateShopItems(*it)) AddShopItem(std::move(item));
    if (const auto it = data.find("costValues"); it != data.end())
        for (auto& cost : CreateCostValues(*it)) AddCostValue(std::move(cost));
    const auto read = [&data](const char* field, auto& out) {
        const auto it = data.find(field);
        if (it == data.end()) return false;
        try {
            // The value is parsed into a temporary and moved over only on success, so a malformed
            // field leaves the target as it was and the remaining fields are still read.
            auto value = it->get<std::decay_t<decltype(out)>>();
            out = std::move(value);
            return true;
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("ShopManager: ") + field + " is malformed (" + e.what() + "); skipped");
            return false;
        }
    };
    if (ShopInfosSerializable form; read("shopInfo", form)) shopInfo = form.Convert(costValues, shopItems);
    if (SerializedWardrobeShopInfo form; read("wardrobeShopInfo", form))
        wardrobeShopInfo = form.Deserialize(shopItems, costValues);
    if (std::vector<std::string> keys; read("ingredientsShopItems", keys)) {
        for (const auto& key : keys) {
            if (auto* ingredient = dynamic_cast<IngredientShopItem*>(FindItemByKey(shopItems, key)))
                ingredientsShopItems.push_back(ingredient);
            else
                engine::Log::Warning("ShopManager: ingredient item " + key + " is not an ingredient item; skipped");
        }
    }
    read("rewardIngredientsData", rewardIngredientsData);
    // The remote texts are only stored here; the Deserialize methods apply them when called.
    read("shopInfoSerializedString", shopInfoSerializedString);
    read("costValuesSerializedString", costValuesSerializedString);
    read("ingredientsSerializedString", ingredientsSerializedString);
    read("rewardIngredientsDataSerializedString", rewardIngredientsDataSerializedString);
    read("serializedWardrobeShopInfoString", serializedWardrobeShopInfoString);
}

}  // namespace kitchen
