#pragma once

#include "economy/costs/cost_value.h"
#include "engine/reactive/disposable.h"

namespace kitchen {

// A price in coins. While initialised it watches the coin balance and
// announces whether the balance covers the price.
class CoinsCostValue : public CostValue {
public:
    kitchen::CostType CostType() const override { return CostType::Coins; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::SoftMoney; }
    int CoinsValue() const { return coinsValue; }
    void FromJson(const nlohmann::json& data) override;

    int coinsValue = 0;

protected:
    void InitializeInternal() override;
    void ReleaseInternal() override { watch.Dispose(); }
    // {"coinsValue"}; a missing field reads as 0.
    void DeserializeInternal(std::string_view json) override;
    std::string SerializeInternal() const override;

private:
    engine::DisposableSlot watch;
};

// A price in gems, watching the gem balance.
class GemsCostValue : public CostValue {
public:
    kitchen::CostType CostType() const override { return CostType::Gems; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::HardMoney; }
    int GemsValue() const { return gemsValue; }
    void FromJson(const nlohmann::json& data) override;

    int gemsValue = 0;

protected:
    void InitializeInternal() override;
    void ReleaseInternal() override { watch.Dispose(); }
    // {"gemsValue"}; a missing field reads as 0.
    void DeserializeInternal(std::string_view json) override;
    std::string SerializeInternal() const override;

private:
    engine::DisposableSlot watch;
};

// One rewarded ad watched at a placement. It has no data form.
class RewardedVideoCostValue : public CostValue {
public:
    kitchen::CostType CostType() const override { return CostType::RewardedVideo; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::RewardedVideo; }
    const std::string& AdRewardedPlace() const { return adRewardedPlace; }
    // Announces whether the SDK has a rewarded ad ready at the placement.
    void CheckAds();
    void FromJson(const nlohmann::json& data) override;

    std::string adRewardedPlace;

protected:
    void InitializeInternal() override {}
    void ReleaseInternal() override {}
    void DeserializeInternal(std::string_view /*json*/) override {}
    std::string SerializeInternal() const override { return {}; }
};

}  // namespace kitchen
