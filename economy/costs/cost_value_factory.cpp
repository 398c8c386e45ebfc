/*
 * Builds costs from authored JSON by looking up the object's kind in a fixed table of makers; a
 * list is built entry by entry the same way.
 */
#include "economy/costs/cost_value_factory.h"

#include "economy/costs/currency_cost_values.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/factories/kind_factory.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

template <class T>
auto Make() {
    return MakerOf<CostValue, T>();
}

// A new cost class needs a row here before JSON can name it. The table is made on the first call
// and shared by later ones.
const KindMakers<CostValue>& Makers() {
    static const KindMakers<CostValue> makers = {
        {"CoinsCostValue", Make<CoinsCostValue>()},
        {"GemsCostValue", Make<GemsCostValue>()},
        {"RewardedVideoCostValue", Make<RewardedVideoCostValue>()},
        {"CoinsUpgradableCostValue", Make<CoinsUpgradableCostValue>()},
        {"GemsUpgradableCostValue", Make<GemsUpgradableCostValue>()},
    };
    return makers;
}

}  // namespace

std::unique_ptr<CostValue> CreateCostValue(const nlohmann::json& data) {
    return CreateOfKind(data, Makers(), "Cost", [](const CostValue& cost) { return cost.CostKey(); });
}

std::vector<std::unique_ptr<CostValue>> CreateCostValues(const nlohmann::json& list) {
    std::vector<std::unique_ptr<CostValue>> costs;
    if (!list.is_array()) {
        engine::Log::Warning("Cost list is not an array; no costs");
        return costs;
    }
    // Entries that build nothing are skipped, so positions can shift: three entries with a bad
    // second one give two costs.
    for (const auto& entry : list)
        if (auto cost = CreateCostValue(entry)) costs.push_back(std::move(cost));
    return costs;
}

}  // namespace kitchen
