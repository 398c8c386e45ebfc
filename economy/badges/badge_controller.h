#pragma once

#include <vector>

#include "economy/items/item_type.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/reactive/disposable.h"
#include "foundation/singletons/scene_singleton.h"

namespace kitchen {

// Tells menu buttons, tabs and hub buttons whether something behind them can
// be bought now. Changes of coins, gems or opened items only mark a recheck
// as due; the recheck runs once, after the frame's updates, however many
// changes the frame brought.
class BadgeController : public SceneSingleton<BadgeController> {
public:
    using BoolCallback = engine::Callback<bool>;
    using BoolEvent = engine::Event<bool>;

    // The listeners of one item type.
    struct ShopItemBadgeInfo {
        explicit ShopItemBadgeInfo(kitchen::ItemType type) : ItemType(type) {}
        kitchen::ItemType ItemType;
        engine::CallbackList<bool> Callbacks;
    };

    // Starts or stops watching the balances and opened items; entries and
    // callbacks stay across both.
    void Initialize();
    void Release();
    bool IsInitialized() const { return _isInitialized; }

    bool ShouldCheckAvailability = false;

    // A listener gets no answer when it registers; an empty or repeated
    // callback is ignored. A type without an entry gets one.
    void AddWardrobeListener(ItemType type, const BoolCallback& callback);
    void AddShopListener(ItemType type, const BoolCallback& callback);
    void RemoveWardrobeListener(ItemType type, const BoolCallback& callback);
    void RemoveShopListener(ItemType type, const BoolCallback& callback);

    bool IsAnyWardrobeItemAvailable(ItemType type) const;
    bool IsAnyShopItemAvailable(ItemType type) const;
    bool IsAnyHubUpgradeAvailable() const;

    // Raised on every recheck with the overall answers.
    BoolEvent OnWardrobeAvailabilityChanged;
    BoolEvent OnShopAvailabilityChanged;
    BoolEvent OnHubAvailabilityChanged;

    // Scene data.
    std::vector<ItemType> wardrobeItemTypes;
    std::vector<ItemType> shopItemTypes;
    bool initializeOnAwake = false;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void CheckBadgeAvailability();
    static void AddListener(std::vector<ShopItemBadgeInfo>& infos, ItemType type, const BoolCallback& callback);
    static void RemoveListener(std::vector<ShopItemBadgeInfo>& infos, ItemType type, const BoolCallback& callback);

    std::vector<ShopItemBadgeInfo> _wardrobeBadgeInfos;
    std::vector<ShopItemBadgeInfo> _shopBadgeInfos;
    engine::DisposableSlot _coinsCountDisposable;
    engine::DisposableSlot _gemsCountDisposable;
    engine::ListenerId _openedListener;
    bool _isInitialized = false;
};

}  // namespace kitchen
