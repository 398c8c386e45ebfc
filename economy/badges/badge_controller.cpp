/*
 * Turns changes of coins, gems and opened items into yes-or-no answers for per-type listeners and
 * three overall events. Initialize hooks up sources that just raise a flag; LateUpdate sees the
 * flag, and CheckBadgeAvailability then asks the shop and the current restaurant. Wardrobe and
 * shop types sit in two separate lists that share the same static helpers. Entries come from scene
 * data in Awake or from a listener's first registration, and nothing here removes them.
 */
#include "economy/badges/badge_controller.h"

#include "core/game/game_manager.h"
#include "economy/items/content_item_base.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"

namespace kitchen {

namespace {

// Asks once per entry, tells the entry's callbacks, and ORs the answers.
template <class Infos, class Ask>
bool Recheck(Infos& infos, Ask ask) {
    bool any = false;
    for (auto& info : infos) {
        // Asked before the OR, not inside it, so a yes from an early entry does not keep later
        // entries from being told.
        const bool available = ask(info.ItemType);
        info.Callbacks.Invoke(available);
        any = any || available;
    }
    return any;
}

}  // namespace

void BadgeController::Awake() {
    SceneSingleton<BadgeController>::Awake();
    // An authored type has an entry even with no listeners, so it still counts towards the overall
    // answer.
    for (ItemType type : wardrobeItemTypes) _wardrobeBadgeInfos.emplace_back(type);
    for (ItemType type : shopItemTypes) _shopBadgeInfos.emplace_back(type);
    if (initializeOnAwake) Initialize();
}

void BadgeController::OnDestroy() {
    SceneSingleton<BadgeController>::OnDestroy();
    Release();
}

void BadgeController::Initialize() {
    if (_isInitialized) return;
    StatisticsManager* stats = StatisticsManager::Instance();
    const auto due = [this](const int&) { ShouldCheckAvailability = true; };
    _coinsCountDisposable.Set(stats->CoinsCount().Subscribe(due).AddTo(this));
    _gemsCountDisposable.Set(stats->GemsCount().Subscribe(due).AddTo(this));
    // The id is kept because Release needs it to take this listener off the event again.
    _openedListener = ContentItemBase::OnOpened.Add([this](ContentItemBase*) { ShouldCheckAvailability = true; }, this);
    _isInitialized = true;
}

void BadgeController::Release() {
    if (!_isInitialized) return;
    _coinsCountDisposable.Dispose();
    _gemsCountDisposable.Dispose();
    ContentItemBase::OnOpened.Remove(_openedListener);
    _isInitialized = false;
}

void BadgeController::LateUpdate() {
    if (ShouldCheckAvailability) CheckBadgeAvailability();
}

void BadgeController::CheckBadgeAvailability() {
    // Cleared before anything is raised, so a callback that sets the flag again gets another
    // recheck on a later LateUpdate.
    ShouldCheckAvailability = false;
    // The argument is worked out first: listeners of each type hear their answer before the
    // overall event is raised.
    OnWardrobeAvailabilityChanged.Invoke(
        Recheck(_wardrobeBadgeInfos, [this](ItemType type) { return IsAnyWardrobeItemAvailable(type); }));
    OnShopAvailabilityChanged.Invoke(
        Recheck(_shopBadgeInfos, [this](ItemType type) { return IsAnyShopItemAvailable(type); }));
    OnHubAvailabilityChanged.Invoke(IsAnyHubUpgradeAvailable());
}

void BadgeController::AddListener(std::vector<ShopItemBadgeInfo>& infos, ItemType type,
                                  const BoolCallback& callback) {
    if (!callback) return;
    for (auto& info : infos)
        if (info.ItemType == type) {
            info.Callbacks.Add(callback);
            return;
        }
    // From now on the new type also takes part in the overall answer, even after its last listener
    // is removed.
    infos.emplace_back(type).Callbacks.Add(callback);
}

void BadgeController::RemoveListener(std::vector<ShopItemBadgeInfo>& infos, ItemType type,
                                     const BoolCallback& callback) {
    for (auto& info : infos)
        if (info.ItemType == type) info.Callbacks.Remove(callback);
}

void BadgeController::AddWardrobeListener(ItemType type, const BoolCallback& callback) {
    AddListener(_wardrobeBadgeInfos, type, callback);
}

void BadgeController::AddShopListener(ItemType type, const BoolCallback& callback) {
    AddListener(_shopBadgeInfos, type, callback);
}

void BadgeController::RemoveWardrobeListener(ItemType type, const BoolCallback& callback) {
    RemoveListener(_wardrobeBadgeInfos, type, callback);
}

void BadgeController::RemoveShopListener(ItemType type, const BoolCallback& callback) {
    RemoveListener(_shopBadgeInfos, type, callback);
}

bool BadgeController::IsAnyWardrobeItemAvailable(ItemType type) const {
    return ShopManager::Instance()->CanPurchaseAnyWardrobeItem(type, false);
}

bool BadgeController::IsAnyShopItemAvailable(ItemType type) const {
    return ShopManager::Instance()->CanPurchaseAnyItem(type);
}

bool BadgeController::IsAnyHubUpgradeAvailable() const {
    const GameManager* game = GameManager::InstanceIfExist();
    // With no game manager or no current restaurant the answer is no.
    const IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    return restaurant && restaurant->IsAnyHubUpgradeAvailable();
}

}  // namespace kitchen
