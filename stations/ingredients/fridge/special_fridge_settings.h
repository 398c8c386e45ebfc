#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/costs/upgradable_cost_values.h"
#include "engine/util/json.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "stations/ingredients/fridge/kinds/special_fridge_type.h"

namespace kitchen {

// Whether, from which level and in which kinds a special compartment is
// offered beside the fridge, how it is bought, and its price by day.
class SpecialFridgeSettings : public ScriptableSingleton<SpecialFridgeSettings> {
public:
    // The remote record.
    struct SerializedData {
        bool isFridgeAvailable = false;
        int requiredLevelNumber = 0;
        std::vector<SpecialFridgeType> fridgeTypes;
        SpecialFridgePurchaseType purchaseType = SpecialFridgePurchaseType::Button;
        ENGINE_JSON_RECORD(SerializedData, isFridgeAvailable, requiredLevelNumber, fridgeTypes, purchaseType)
    };

    bool isFridgeAvailable = true;
    // Counted from 1.
    int requiredLevelNumber = 1;
    SpecialFridgePurchaseType purchaseType = SpecialFridgePurchaseType::Button;
    CoinsUpgradableCostValue costValue;
    std::vector<SpecialFridgeType> fridgeTypes;
    std::string serializedDataString;

    // On, and the player's level number counted from 1 has reached the required one.
    bool IsFridgeAvailable() const;
    // The price on the current day.
    int CurrentCoinsCost() const;
    SpecialFridgePurchaseType PurchaseType() const { return purchaseType; }
    // One of the kinds, drawn uniformly, when available; false for none.
    bool TryGetFridgeType(SpecialFridgeType& type) const;
    // Spends the price when the balance covers it, counting the coin counter down.
    bool TryPurchase() const;

    // Replaces the four remote fields; none keeps them.
    void ApplyRemote(const SerializedData* record);
    void Serialize();
    void Deserialize();

    void FromJson(const nlohmann::json& data) override;

    // The coin counter shared by the screens, or none.
    static UIValueCounter* SharedCoinsCounter();
};

}  // namespace kitchen
