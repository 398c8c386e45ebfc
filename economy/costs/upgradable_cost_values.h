#pragma once

#include <string>

#include "economy/costs/cost_value.h"
#include "engine/animation/animation_curve.h"
#include "engine/util/json.h"

namespace kitchen {

// A price that grows with the level of what is bought, from startCost at
// level 0 along growCostCurve to finalCost at maxLevel, cut down to a
// multiple of roundValue. It announces no ability of its own: the price
// depends on the buyer's level.
class UpgradableCostValue : public CostValue {
public:
    // The remote data form; the curve is never part of it.
    struct Data {
        int maxLevel = 0;
        int startCost = 0;
        int finalCost = 0;
        int roundValue = 10;
        ENGINE_JSON_RECORD(Data, maxLevel, startCost, finalCost, roundValue)
    };

    UpgradableCostValue();

    // The price at an upgrade level. A maxLevel of 0 or less prices every
    // level as the last one, and a roundValue of 0 or less rounds nothing;
    // both are logged once.
    int GetCost(int level) const;
    // Writes the prices of levels 0 to maxLevel to the log, joined by ", ".
    void LogCosts() const;

    void FromJson(const nlohmann::json& data) override;

    int maxLevel = 50;
    int startCost = 10;
    int finalCost = 1000;
    int roundValue = 5;
    engine::AnimationCurve growCostCurve;

protected:
    void InitializeInternal() override {}
    void ReleaseInternal() override {}
    // All four numbers, fields missing from the text reading as in Data.
    void DeserializeInternal(std::string_view json) override;
    // Fields equal to 0 are left out.
    std::string SerializeInternal() const override;

private:
    mutable bool warnedMaxLevel = false;
    mutable bool warnedRoundValue = false;
};

class CoinsUpgradableCostValue : public UpgradableCostValue {
public:
    kitchen::CostType CostType() const override { return CostType::CoinsUpgradable; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::SoftMoney; }
};

class GemsUpgradableCostValue : public UpgradableCostValue {
public:
    kitchen::CostType CostType() const override { return CostType::GemsUpgradable; }
    OpenItemMethodType OpenMethodType() const override { return OpenItemMethodType::HardMoney; }
};

}  // namespace kitchen
