#pragma once

#include <cstdint>
#include <functional>

#include "economy/costs/cost_value.h"
#include "economy/items/shop_item.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// What a purchase came to, with the cost and the item it was for.
struct PurchaseResult {
    KITCHEN_NAMED_ENUM_IN_CLASS(PurchaseResultState, int32_t,
        (None, 0),
        (OK, 1),
        (Error, 2),
        (InsufficientFunds, 3),
        (AlreadyPurchased, 4),
    );

    PurchaseResultState purchaseResultState = PurchaseResultState::None;
    CostValue* cost = nullptr;
    IShopItem* shopContentItem = nullptr;
};

using PurchaseCallback = std::function<void(const PurchaseResult&)>;

}  // namespace kitchen
