#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/costs/upgradable_cost_values.h"
#include "economy/items/shop_item_base.h"
#include "economy/rewards/keyed_rewards.h"
#include "engine/util/json.h"
#include "engine/util/json_fields.h"
#include "foundation/singletons/scriptable_singleton.h"

namespace kitchen {

// What the level result offers for coins: at most one item from each of two
// categories, left and right. A category's price rises with the purchases
// made in that category.
class ResultOfferSettings : public ScriptableSingleton<ResultOfferSettings>, public ShopManagerUser {
public:
    static constexpr std::string_view LEFT_CATEGORY_PURCHASES_KEY = "left_category_purchases_count";
    static constexpr std::string_view RIGHT_CATEGORY_PURCHASES_KEY = "right_category_purchases_count";

    struct CategoryInfo {
        std::vector<ShopItemBase*> shopItems;
        // A category without a price offers nothing.
        CoinsUpgradableCostValue* costValue = nullptr;
    };

    // One offer. Its price is CostValue->GetCost(Level).
    class ItemInfo {
    public:
        ItemInfo() = default;
        ItemInfo(ShopItemBase* item, CoinsUpgradableCostValue* cost, int level, std::function<void()> action)
            : ShopItem(item), CostValue(cost), Level(level), purchaseAction(std::move(action)) {}

        // Counts the purchase in its category, once: a second call does nothing.
        void ProcessPurchase() {
            auto action = std::move(purchaseAction);
            purchaseAction = nullptr;
            if (action) action();
        }

        ShopItemBase* ShopItem = nullptr;
        CoinsUpgradableCostValue* CostValue = nullptr;
        // The category's purchase count when the offer was made.
        int Level = 0;

    private:
        std::function<void()> purchaseAction;
    };

    struct SerializedCategoryInfo {
        std::vector<std::string> shopItemKeys;
        std::string costValueKey;
        ENGINE_JSON_RECORD(SerializedCategoryInfo, shopItemKeys, costValueKey)
    };
    // The authored and the remote form; a record without either category is refused.
    struct SerializedData {
        bool usePurchaseCount = true;
        std::optional<SerializedCategoryInfo> leftCategoryInfo;
        std::optional<SerializedCategoryInfo> rightCategoryInfo;
        friend void to_json(nlohmann::json& j, const SerializedData& record);
        friend void from_json(const nlohmann::json& j, SerializedData& record);
    };

    // Pick each category's item by its purchase count, or by the running offer index.
    bool usePurchaseCount = true;
    CategoryInfo leftCategoryInfo;
    CategoryInfo rightCategoryInfo;
    std::string serializedDataString;

    // The current offers, left first; true when there is one.
    bool TryGetCurrentItems(std::vector<ItemInfo>& items) const;
    int CurrentItemIndex() const;
    void SetCurrentItemIndex(int value);
    static int LeftCategoryPurchaseCount();
    static int RightCategoryPurchaseCount();

    // A category whose price key names no coins-upgradable price keeps its
    // offers (one warning for the record); the switch is always taken.
    void ApplyRemote(const SerializedData* data);
    void Serialize();
    void Deserialize();

    void FromJson(const nlohmann::json& data) override;

protected:
    void OnInstanceCreated() override;

private:
    // The names of the categories that kept their offers.
    std::vector<std::string> Apply(const SerializedData& data);

    SerializedData authored;
};

}  // namespace kitchen
