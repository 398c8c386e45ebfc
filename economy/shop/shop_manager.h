#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/items/ingredient_shop_item.h"
#include "economy/items/shop_item_base.h"
#include "economy/items/shop_item_catalog.h"
#include "economy/rewards/reward_ingredients_data.h"
#include "economy/shop/costs_infos_serializable.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_info.h"
#include "economy/shop/wardrobe_shop_info.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

// The whole economy catalogue: every item and price, the shop and wardrobe
// catalogues, the ingredient items and the ingredient reward data. It is the
// one door for purchases: a cost and an item go to the shop of the cost's
// type. The remote configuration may replace catalogues and prices once, at
// start-up, before any lookup is built; lookups are never rebuilt.
class ShopManager : public ScriptableSingleton<ShopManager>, public IShopItemCatalog {
public:
    ShopManager();
    ~ShopManager() override;

    const std::vector<ShopItemBase*>& ShopItems() const { return shopItems; }
    const std::vector<CostValue*>& CostValues() const { return costValues; }
    const std::vector<IngredientShopItem*>& IngredientsShopItems() const { return ingredientsShopItems; }
    const kitchen::ShopInfo& ShopInfo() const { return shopInfo; }
    const kitchen::WardrobeShopInfo& WardrobeShopInfo() const { return wardrobeShopInfo; }
    kitchen::RewardIngredientsData& RewardIngredientsData() { return rewardIngredientsData; }

    // Purchases. No cost, or a cost whose type has no shop: false, Error.
    bool CanPurchase(const CostValue* cost, const IShopItem* item) const;
    void Buy(IShopItem* item, CostValue* cost, PurchaseCallback callback = nullptr);

    // Lookups.
    bool TryGetShopItem(const std::string& key, ShopItemBase*& item) const;
    // The type's own list (read only); false when it is missing or empty.
    bool TryGetAll(ItemType type, const std::vector<ShopItemBase*>*& items) const;
    bool TryGetAll(ItemType type, bool opened, std::vector<ShopItemBase*>& items) const override;
    // The item of the key when it is of the type; else the type's first
    // default item, else one of the type at random. False only when the
    // type has no items.
    bool TryGetCurrentOrDefaultShopItem(const std::string& key, ItemType type, ShopItemBase*& item) const;
    // The first cost group of the shop catalogue that lists the item.
    const std::vector<CostValue*>* TryGetCosts(const ShopItemBase* item) const;

    // Whether something of the type (or of any type) can be bought now.
    bool CanPurchaseAnyItem(ItemType type) const;
    bool CanPurchaseAnyShopItem() const;
    bool CanPurchaseAnyWardrobeItem(ItemType type, bool includeRewardedVideoCost) const;
    bool CanPurchaseAnyWardrobeItem(bool includeRewardedVideoCost) const;

    // Start hook of the main scene; nothing to do.
    void Initialize() {}
    // Ends every cost's balance watch (at quit).
    void Release();

    // The remote forms; a record that fails its test changes nothing.
    void ApplyRemotes(const ShopInfosSerializable* record);
    void ApplyRemotes(const CostsInfosSerializable* record);
    void ApplyRemotes(const SerializedWardrobeShopInfo* record);
    void ApplyRemotes(const kitchen::RewardIngredientsData* record);
    void ApplyRemotes(const IngredientShopItemData* record);

    // Authoring aids. The collections check the keys (unique decimal
    // numbers), give new ones to empty keys and order the lists by asset
    // name; the items of the lists are changed in place.
    void CollectAllShopItems();
    void CollectAllCostValues();
    // Problems an author should fix: a type without a default item, whose
    // fallback would draw a different item on every call. One line each.
    std::vector<std::string> CheckData() const;
    // Write the five remote texts, and read them back through ApplyRemotes.
    void SerializeShopInfo();
    void SerializeCostValues();
    void SerializeWardrobeShopInfo();
    void SerializeIngredientsValues();
    void SerializeRewardIngredientsData();
    void DeserializeShopInfo();
    void DeserializeCostValues();
    void DeserializeWardrobeShopInfo();
    void DeserializeIngredientsValues();
    void DeserializeRewardIngredientsData();

    // Items and prices the manager owns, for tests and the authoring tool.
    ShopItemBase* AddShopItem(std::unique_ptr<ShopItemBase> item);
    CostValue* AddCostValue(std::unique_ptr<CostValue> cost);
    void SetShopInfo(kitchen::ShopInfo info) { shopInfo = std::move(info); }
    void SetWardrobeShopInfo(kitchen::WardrobeShopInfo info) { wardrobeShopInfo = std::move(info); }
    void AddIngredientItem(IngredientShopItem* item) { ingredientsShopItems.push_back(item); }

    void FromJson(const nlohmann::json& data) override;

    std::string shopInfoSerializedString;
    std::string costValuesSerializedString;
    std::string ingredientsSerializedString;
    std::string rewardIngredientsDataSerializedString;
    std::string serializedWardrobeShopInfoString;

protected:
    void OnInstanceCreated() override;

private:
    using TypedItems = std::unordered_map<ItemType, std::vector<ShopItemBase*>, ItemTypeComparer, ItemTypeComparer>;

    const Shop* FindShop(const CostValue* cost) const;
    const std::unordered_map<std::string, ShopItemBase*>& ShopItemsSet() const;
    const std::unordered_map<const ShopItemBase*, std::vector<CostValue*>>& ShopItemsCostsSet() const;
    const TypedItems& TypedShopItemsSet() const;

    std::vector<std::unique_ptr<ShopItemBase>> ownedItems;
    std::vector<std::unique_ptr<CostValue>> ownedCosts;
    std::vector<ShopItemBase*> shopItems;
    std::vector<CostValue*> costValues;
    kitchen::ShopInfo shopInfo;
    kitchen::WardrobeShopInfo wardrobeShopInfo;
    std::vector<IngredientShopItem*> ingredientsShopItems;
    kitchen::RewardIngredientsData rewardIngredientsData;
    std::vector<std::unique_ptr<Shop>> _shops;

    mutable std::unique_ptr<std::unordered_map<const ShopItemBase*, std::vector<CostValue*>>> _cachedShopItemsCostsSet;
    mutable std::unique_ptr<TypedItems> _cachedTypedShopItemsSet;
    mutable std::unique_ptr<std::unordered_map<std::string, ShopItemBase*>> _cachedShopItemsSet;
};

}  // namespace kitchen
