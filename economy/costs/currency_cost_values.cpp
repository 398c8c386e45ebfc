/*
 * Implements the costs paid in coins, gems or a rewarded ad. The two balance costs subscribe to
 * the statistics manager and pass each comparison to FireOnPurchaseAbilityChange, which drops
 * repeats. The ad cost has no subscription and answers when CheckAds is called. Remote data
 * replaces a coin or gem price only if the text parses.
 */
#include "economy/costs/currency_cost_values.h"

#include "core/sdk/plovix_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/json.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

struct CoinsData {
    int coinsValue = 0;
    ENGINE_JSON_RECORD(CoinsData, coinsValue)
};

struct GemsData {
    int gemsValue = 0;
    ENGINE_JSON_RECORD(GemsData, gemsValue)
};

template <class Data>
bool ReadData(std::string_view json, Data& out, const std::string& key) {
    // Parsing goes into a separate record so that a failure part-way leaves the caller's data as
    // it was.
    Data fresh;
    std::string error;
    if (!engine::json::FromJson(json, fresh, &error)) {
        engine::Log::Warning("Cost " + key + ": data does not parse (" + error + "); the price stays");
        return false;
    }
    out = fresh;
    return true;
}

}  // namespace

void CoinsCostValue::FromJson(const nlohmann::json& data) {
    CostValue::FromJson(data);
    engine::json::ReadField(data, "coinsValue", coinsValue);
}

void CoinsCostValue::InitializeInternal() {
    // The price is read at each balance change, not captured, so a later price counts from the
    // next change on. An equal balance is enough: at a price of 100, 100 says yes and 99 no.
    watch.Set(StatisticsManager::Instance()->CoinsCount().Subscribe(
        [this](const int& balance) { FireOnPurchaseAbilityChange(balance >= coinsValue); }));
}

void CoinsCostValue::DeserializeInternal(std::string_view json) {
    CoinsData data;
    if (ReadData(json, data, costKey)) coinsValue = data.coinsValue;
}

std::string CoinsCostValue::SerializeInternal() const {
    return engine::json::ToJson(CoinsData{coinsValue});
}

void GemsCostValue::FromJson(const nlohmann::json& data) {
    CostValue::FromJson(data);
    engine::json::ReadField(data, "gemsValue", gemsValue);
}

void GemsCostValue::InitializeInternal() {
    watch.Set(StatisticsManager::Instance()->GemsCount().Subscribe(
        [this](const int& balance) { FireOnPurchaseAbilityChange(balance >= gemsValue); }));
}

void GemsCostValue::DeserializeInternal(std::string_view json) {
    GemsData data;
    if (ReadData(json, data, costKey)) gemsValue = data.gemsValue;
}

std::string GemsCostValue::SerializeInternal() const {
    return engine::json::ToJson(GemsData{gemsValue});
}

void RewardedVideoCostValue::CheckAds() {
    // Without an SDK manager the ad counts as unavailable.
    auto* sdk = PlovixManager::Instance();
    FireOnPurchaseAbilityChange(sdk && sdk->IsRewardedAvailable(adRewardedPlace));
}

void RewardedVideoCostValue::FromJson(const nlohmann::json& data) {
    CostValue::FromJson(data);
    engine::json::ReadField(data, "adRewardedPlace", adRewardedPlace);
}

}  // namespace kitchen
