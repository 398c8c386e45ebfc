#include "economy/costs/cost_value_factory.h"

#include <functional>
#include <map>
#include <string>

#include "economy/costs/currency_cost_values.h"
#include "economy/costs/upgradable_cost_values.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

using Maker = std::function<std::unique_ptr<CostValue>()>;

template <class T>
Maker Make() {
    return [] { return std::make_unique<T>(); };
}

const std::map<std::string, Maker, std::less<>>& Makers() {
    static const std::map<std::string, Maker, std::less<>> makers = {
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
    if (!data.is_object()) {
        engine::Log::Warning("Cost data is not an object; skipped");
        return nullptr;
    }
    const auto kindField = data.find("kind");
    const std::string kind =
        kindField != data.end() && kindField->is_string() ? kindField->get<std::string>() : "";
    const auto maker = Makers().find(kind);
    if (maker == Makers().end()) {
        engine::Log::Warning("Cost of unknown kind \"" + kind + "\"; skipped");
        return nullptr;
    }
    auto cost = maker->second();
    try {
        cost->FromJson(data);
        cost->SetName(data.value("name", kind + "_" + cost->CostKey()));
    } catch (const std::exception& e) {
        engine::Log::Warning("Cost " + cost->CostKey() + " of kind " + kind + " is malformed (" + e.what() +
                             "); skipped");
        return nullptr;
    }
    return cost;
}

std::vector<std::unique_ptr<CostValue>> CreateCostValues(const nlohmann::json& list) {
    std::vector<std::unique_ptr<CostValue>> costs;
    if (!list.is_array()) {
        engine::Log::Warning("Cost list is not an array; no costs");
        return costs;
    }
    for (const auto& entry : list)
        if (auto cost = CreateCostValue(entry)) costs.push_back(std::move(cost));
    return costs;
}

}  // namespace kitchen
