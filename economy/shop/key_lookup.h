#pragma once

#include <string>
#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/items/shop_item_base.h"

namespace kitchen {

// The first cost or item of a list with the key; none when no entry has it.
CostValue* FindCostByKey(const std::vector<CostValue*>& costs, const std::string& key);
ShopItemBase* FindItemByKey(const std::vector<ShopItemBase*>& items, const std::string& key);

}  // namespace kitchen
