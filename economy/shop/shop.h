#pragma once

#include "economy/costs/cost_type.h"
#include "economy/shop/purchase_result.h"

namespace kitchen {

// Sells items for one kind of price: checks the balance or the ad, pays,
// opens the item and reports the result. The callback may be none; when
// given it is called exactly once.
class Shop {
public:
    virtual ~Shop() = default;
    virtual kitchen::CostType CostType() const = 0;
    virtual bool CanPurchase(const CostValue* cost, const IShopItem* item) const = 0;
    virtual void Buy(IShopItem* item, CostValue* cost, PurchaseCallback callback) = 0;
};

}  // namespace kitchen
