/*
 * Keeps the built level of a hub piece and makes the scene match it. Initialize sets the state
 * directly when a record is loaded, while Upgrade raises the level at once and lets PlayLevels
 * show it later from a timer. Levels count from 1 and entries of upgradeLevels from 0, so a
 * content at level n has entries 0 to n - 1 built and entry n is the next one. Customers are
 * separate: neither path spawns them, and UpdateCustomers has to be called for that.
 */
#include "world/hubs/hub_content.h"

#include <algorithm>
#include <memory>

#include "economy/shop/shop_manager.h"
#include "engine/reactive/rx.h"
#include "engine/util/log.h"

namespace kitchen {

namespace {

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

void HubContent::Open(OpenItemMethodType method, engine::Transform* /*transform*/) { Upgrade(1, method); }

bool HubContent::CanPurchase() const { return ShopManager::Instance()->CanPurchase(costValue.Get(), this); }

kitchen::CostValue* HubContent::GetCostValue(CurrencyType currencyType) const {
    for (const CostValueInfo& info : costValueInfos)
        if (info.currencyType == currencyType) return info.costValue.Get();
    engine::Log::Warning("Hub content " + itemKey + " has no price in " + EnumToString(currencyType));
    return nullptr;
}

bool HubContent::CanBuy(CurrencyType currencyType) const {
    // A currency without a price ends here as not buyable, and the shop is not asked.
    kitchen::CostValue* cost = GetCostValue(currencyType);
    return cost && ShopManager::Instance()->CanPurchase(cost, this);
}

void HubContent::Initialize(int level) {
    _currentLevel = level;
    // The reset runs from the last level to the first, so where several animations touch the same
    // object the earliest one's begin state is applied last and stays.
    for (auto it = upgradeLevels.rbegin(); it != upgradeLevels.rend(); ++it) {
        if (MTweens::MTweenAnimation* animation = it->upgradeAnimation.Get()) animation->SetBeginState();
        SetActive(it->objectsToActivate, false);
    }
    const int built = std::min(level, MaxLevel());
    // Forward order matters: an object one level shows and a later one replaces must end up
    // hidden. At level 2, entry 0 shows its objects first, then entry 1 hides those it replaces.
    // onUpgrade is not raised, so loading is not taken for a purchase.
    for (int i = 0; i < built; ++i) {
        UpgradeLevel& entry = upgradeLevels[static_cast<size_t>(i)];
        SetActive(entry.objectsToActivate, true);
        SetActive(entry.objectsToDeactivate, false);
        if (MTweens::MTweenAnimation* animation = entry.upgradeAnimation.Get()) animation->SetEndState();
    }
}

void HubContent::Upgrade(int count, OpenItemMethodType openMethodType) {
    // The timer needs the level from before the raise. With level 1 and count 2, from is 1,
    // entries 1 and 2 play later, and the level is already 3 when the onUpgrade listeners run, so
    // a save made there records the new level.
    const int from = _currentLevel;
    const double delay = openMethodType == OpenItemMethodType::RewardedVideo ? 0.5 : 0.0;
    engine::Ref<HubContent> self(this);
    _timers.Add(engine::Rx::Timer(delay).Subscribe([self, from, count] {
        if (self) self->PlayLevels(from, count);
    }));
    _currentLevel += count;
    onUpgrade.Invoke();
}

void HubContent::PlayLevels(int from, int count) {
    for (int i = from; i < from + count && i < MaxLevel(); ++i) {
        if (i < 0) continue;
        UpgradeLevel& entry = upgradeLevels[static_cast<size_t>(i)];
        SetActive(entry.objectsToActivate, true);
        MTweens::MTweenAnimation* animation = entry.upgradeAnimation.Get();
        if (animation) {
            // The objects this level replaces go once its animation has played.
            engine::Event<>& ended = animation->onSetEndState;
            // The listener removes itself by its id, but the id is known only after AddListener
            // has returned; the shared pointer lets the lambda read the value filled in
            // afterwards.
            auto id = std::make_shared<engine::ListenerId>();
            engine::Ref<HubContent> self(this);
            *id = ended.AddListener(
                [self, i, id, animation = engine::Ref<MTweens::MTweenAnimation>(animation)] {
                    if (animation) animation->onSetEndState.RemoveListener(*id);
                    if (self && i < self->MaxLevel())
                        SetActive(self->upgradeLevels[static_cast<size_t>(i)].objectsToDeactivate, false);
                },
                this);
            animation->PlayForwardFromStart();
        } else {
            SetActive(entry.objectsToDeactivate, false);
        }
        entry.onUpgradeEvent.Invoke();
    }
}

void HubContent::SpawnCustomers() {
    // A level above the last uses the last entry: level 5 with 3 entries gives min(4, 2) = 2.
    // Level 0 gives -1 and spawns nobody.
    const int i = std::min(CurrentLevel() - 1, MaxLevel() - 1);
    if (i < 0 || i >= MaxLevel()) return;
    for (const auto& spawner : upgradeLevels[static_cast<size_t>(i)].customerSpawners)
        if (spawner) spawner->CreateCustomer();
}

void HubContent::DestroyCustomers() {
    // Goes through the spawners of all levels, since the guests on show may have been placed when
    // the content was at a lower level.
    for (UpgradeLevel& entry : upgradeLevels)
        for (const auto& spawner : entry.customerSpawners)
            if (spawner) spawner->DestroyCustomer();
}

void HubContent::UpdateCustomers() {
    DestroyCustomers();
    SpawnCustomers();
}

void HubContent::OnDestroy() {
    onUpgrade.RemoveAllListeners();
    // Stops upgrades whose delay is still running from playing on a destroyed content.
    _timers.Dispose();
}

}  // namespace kitchen
