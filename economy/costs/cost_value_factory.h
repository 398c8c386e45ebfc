#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "economy/costs/cost_value.h"

namespace kitchen {

// Authored costs are JSON objects naming their class in "kind" (for example
// "CoinsCostValue"), their asset name in "name", and their fields by name.

// The cost, or none with a warning for an unknown kind or malformed fields.
std::unique_ptr<CostValue> CreateCostValue(const nlohmann::json& data);
// Every cost of the list that builds, in order.
std::vector<std::unique_ptr<CostValue>> CreateCostValues(const nlohmann::json& list);

}  // namespace kitchen
