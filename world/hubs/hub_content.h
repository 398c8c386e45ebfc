#pragma once

#include <vector>

#include "economy/costs/cost_value.h"
#include "economy/items/shop_item.h"
#include "economy/statistics/kinds/currency_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/mtween_animation.h"
#include "world/customers/customer_controller.h"
#include "world/customers/customer_spawner.h"

namespace kitchen {

// A piece of a hub location the player builds level by level. Each level
// switches objects on and off, plays its animation and may raise its own
// event; the highest built level's spawners place the decorative guests.
// The shops price it at its level and open it one level at a time.
class HubContent : public engine::Component, public IUpgradableShopItem, public IShopItem {
public:
    struct CostValueInfo {
        CurrencyType currencyType = CurrencyType::None;
        engine::Ref<CostValue> costValue;
    };

    struct UpgradeLevel {
        engine::Event<> onUpgradeEvent;
        engine::Ref<MTweens::MTweenAnimation> upgradeAnimation;
        std::vector<engine::Ref<CustomerSpawner>> customerSpawners;
        std::vector<engine::Ref<engine::GameObject>> objectsToActivate;
        std::vector<engine::Ref<engine::GameObject>> objectsToDeactivate;
    };

    int OpenLevel() const { return openLevel; }
    const std::string& ItemKey() const { return itemKey; }
    engine::Transform* UITransform() const { return uiTransform.Get(); }
    engine::Event<>& OnUpgrade() { return onUpgrade; }
    kitchen::CostValue* CostValue() const { return costValue.Get(); }

    int CurrentLevel() const override { return _currentLevel; }
    int MaxLevel() const { return static_cast<int>(upgradeLevels.size()); }
    // Fully built.
    bool IsOpen() const override { return CurrentLevel() >= MaxLevel(); }
    void Open(OpenItemMethodType method, engine::Transform* transform) override;

    // The shop accepts the content's own price.
    bool CanPurchase() const;
    // The price of the first entry in that currency; none, with a warning,
    // when the content has no price in it (it then can't be bought).
    kitchen::CostValue* GetCostValue(CurrencyType currencyType) const;
    bool CanBuy(CurrencyType currencyType) const;

    // Sets the level and the scene state at once, without animation.
    void Initialize(int level);
    // Raises the level by count; the new levels play after 0.5 s for a
    // rewarded ad, on the next frame otherwise.
    void Upgrade(int count, OpenItemMethodType openMethodType);

    void SpawnCustomers();
    void DestroyCustomers();
    void UpdateCustomers();

    // Authored.
    engine::Event<> onUpgrade;
    std::string itemKey;
    int openLevel = 0;
    engine::Ref<kitchen::CostValue> costValue;
    std::vector<CostValueInfo> costValueInfos;
    std::vector<UpgradeLevel> upgradeLevels;
    engine::Ref<engine::Transform> uiTransform;

protected:
    void OnDestroy() override;

private:
    void PlayLevels(int from, int count);

    int _currentLevel = 0;
    engine::CompositeDisposable _timers;
};

}  // namespace kitchen
