#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "economy/costs/cost_type.h"
#include "economy/items/open_item_method_type.h"
#include "engine/core/event.h"
#include "engine/core/scriptable_object.h"

namespace kitchen {

// A price: so many coins or gems, a rewarded ad at a placement, or a price
// that grows with the level of what is bought. Items carry no prices; whoever
// offers an item pairs it with a cost. A cost may watch the balance it
// depends on and announce when the player becomes able or unable to pay it.
class CostValue : public engine::ScriptableObject {
public:
    // Raised with the cost and whether the player can pay it now.
    static inline engine::Action<CostValue*, bool> OnPurchaseAbilityChange;

    const std::string& CostKey() const { return costKey; }
    void SetCostKey(std::string key) { costKey = std::move(key); }
    bool IsInitialized() const { return _isInitialized; }

    virtual kitchen::CostType CostType() const = 0;
    virtual OpenItemMethodType OpenMethodType() const = 0;

    // Starts watching (once); Release stops.
    void Initialize();
    void Release();

    // The cost's data form (remote cost table), as JSON text.
    void Deserialize(std::string_view json) { DeserializeInternal(json); }
    std::string Serialize() const { return SerializeInternal(); }

    // Announces the ability when it differs from the last one announced.
    void FireOnPurchaseAbilityChange(bool canBuy);

    void FromJson(const nlohmann::json& data) override;

    std::string costKey;

protected:
    virtual void InitializeInternal() = 0;
    virtual void ReleaseInternal() = 0;
    virtual void DeserializeInternal(std::string_view json) = 0;
    virtual std::string SerializeInternal() const = 0;

private:
    bool _isInitialized = false;
    bool _currentPurchaseAbility = false;
};

}  // namespace kitchen
