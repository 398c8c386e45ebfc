#pragma once

#include <memory>
#include <string_view>

#include "economy/items/shop_equipped_items.h"
#include "foundation/persistence/prefs_reactive_property.h"

namespace kitchen {

// The one holder of the player's persistent counters: level number, coin and
// gem balances, the indexes of the reward schedules, launch and tutorial
// flags, and the equipped items. Each counter reads its key once, when the
// manager is created, and writes it (without flushing) on every change.
class StatisticsManager {
public:
    // The manager of the run, created on first use. An engine reset (tests)
    // drops it, so the next use reads the store afresh.
    static StatisticsManager* Instance();

    StatisticsManager(const StatisticsManager&) = delete;
    StatisticsManager& operator=(const StatisticsManager&) = delete;

    // Level number counted from 0; also the index of the current recipe.
    IntPrefsReactiveProperty& CurrentLevelNumber() { return currentLevelNumber; }
    IntPrefsReactiveProperty& CoinsCount() { return coinsCount; }
    IntPrefsReactiveProperty& GemsCount() { return gemsCount; }
    IntPrefsReactiveProperty& CurrentProgressionItemIndex() { return currentProgressionItemIndex; }
    // Fill of the progression bar, 0 to 1.
    FloatPrefsReactiveProperty& CurrentProgressionValue() { return currentProgressionValue; }
    IntPrefsReactiveProperty& CurrentSurpriseBoxRewardIndex() { return currentSurpriseBoxRewardIndex; }
    IntPrefsReactiveProperty& CurrentFryingPanQteIndex() { return currentFryingPanQteIndex; }
    BoolPrefsReactiveProperty& IsFirstLaunch() { return isFirstLaunch; }
    BoolPrefsReactiveProperty& WasDecorationTutorialShown() { return wasDecorationTutorialShown; }
    BoolPrefsReactiveProperty& WasFridgeTutorialShown() { return wasFridgeTutorialShown; }
    BoolPrefsReactiveProperty& IsNewUser() { return isNewUser; }
    IntPrefsReactiveProperty& CurrentResultOfferIndex() { return currentResultOfferIndex; }
    ShopEquippedItems& CurrentShopEquippedItems() { return currentShopEquippedItems; }

    // Report the change to analytics with the amount, the balance before the
    // change and the place, then change the balance. Removing does not test
    // the balance: callers check that the player can pay.
    void AddCoins(int amount, std::string_view place);
    void RemoveCoins(int amount, std::string_view place);
    void AddGems(int amount, std::string_view place);
    void RemoveGems(int amount, std::string_view place);

    // Debug options, without analytics. The coins fly to the counter as 20
    // pieces worth 1000 and are added when they land; the gems are added at once.
    void AddCoinsButton();
    void AddGemsButton();

private:
    StatisticsManager();

    IntPrefsReactiveProperty currentLevelNumber;
    IntPrefsReactiveProperty coinsCount;
    IntPrefsReactiveProperty gemsCount;
    IntPrefsReactiveProperty currentProgressionItemIndex;
    FloatPrefsReactiveProperty currentProgressionValue;
    IntPrefsReactiveProperty currentSurpriseBoxRewardIndex;
    IntPrefsReactiveProperty currentFryingPanQteIndex;
    BoolPrefsReactiveProperty isFirstLaunch;
    BoolPrefsReactiveProperty wasDecorationTutorialShown;
    BoolPrefsReactiveProperty wasFridgeTutorialShown;
    BoolPrefsReactiveProperty isNewUser;
    IntPrefsReactiveProperty currentResultOfferIndex;
    ShopEquippedItems currentShopEquippedItems;
};

}  // namespace kitchen
