/*
 * Guards a cost's start and stop so a repeated call does nothing, and passes on just the changes
 * of its purchase ability.
 */
#include "economy/costs/cost_value.h"

#include "engine/util/json_fields.h"

namespace kitchen {

void CostValue::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    InitializeInternal();
}

void CostValue::Release() {
    if (!_isInitialized) return;
    _isInitialized = false;
    ReleaseInternal();
}

void CostValue::FireOnPurchaseAbilityChange(bool canBuy) {
    // The remembered answer starts as false, so a first false raises nothing.
    if (canBuy == _currentPurchaseAbility) return;
    _currentPurchaseAbility = canBuy;
    OnPurchaseAbilityChange.Invoke(this, canBuy);
}

void CostValue::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "costKey", costKey);
}

}  // namespace kitchen
