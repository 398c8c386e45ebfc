#pragma once

#include "world/hubs/boss_hub_scene.h"
#include "world/hubs/hub_scene.h"

namespace kitchen {

// A hub location until the hubs bring their rooms, decorative guests and
// upgrades: it keeps its look and offers nothing to buy.
class PlainHubScene : public HubScene {
public:
    void UpdateCustomers() override {}
    void SetVisual(VisualType visual) override { _visual = visual; }
    bool IsAnyUpgradeAvailable() const override { return false; }
    VisualType Visual() const { return _visual; }

private:
    VisualType _visual = VisualType::Default;
};

// The boss hub until the showdown is built: the showdown is the plain level
// result, so the loop goes on to the next customer.
class PlainBossHubScene : public BossHubScene {
public:
    void UpdateCustomers() override {}
    void SetVisual(VisualType visual) override { _visual = visual; }
    bool IsAnyUpgradeAvailable() const override { return false; }
    void StartShowdown() override;

private:
    VisualType _visual = VisualType::Default;
};

}  // namespace kitchen
