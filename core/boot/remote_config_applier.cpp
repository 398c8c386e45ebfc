/*
 * Spreads one configuration object over the game's settings singletons in a single synchronous
 * pass. Scalars are assigned directly, enum names go through ApplyRemoteEnum, and the JSON texts
 * are turned into typed records that are handed to their owners. A record is a local that dies
 * right after the hand-over, so a receiver must copy what it wants to keep. The record's type
 * selects the receiving overload, which lets one manager take several texts. Nothing is rolled
 * back: what was applied before a text that fails stays applied.
 */
#include "core/boot/remote_config_applier.h"

#include "core/customer_screen/customer_screen_settings.h"
#include "core/day/day_progress_controller.h"
#include "core/recipes/recipe_book.h"
#include "core/recipes/recipe_manager.h"
#include "core/settings/game_settings.h"
#include "core/settings/level_result_settings.h"
#include "economy/rewards/progression_manager.h"
#include "economy/rewards/result_offer_settings.h"
#include "economy/rewards/reward_customer_manager.h"
#include "economy/rewards/reward_ingredients_data.h"
#include "economy/rewards/surprise_box_manager.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "foundation/debug/custom_gui.h"
#include "stations/ingredients/fridge/special_fridge_settings.h"
#include "world/content/content_manager.h"
#include "world/content/unlock_content_road_serialized.h"
#include "stations/ingredients/knife/kinds/special_knife_settings.h"

namespace kitchen {

namespace {

// Plain copies with no "not given" case: whatever the configuration holds, a default included,
// replaces the value in the settings.
void ApplyScalars(const PlovixGameConfig& c, GameSettings& s) {
    s.isPlayerCookAvailable = c.isPlayerCookAvailable != 0;
    // Stored one lower than sent: the default 5 becomes 4, and 0 becomes -1.
    s.rateUsPopupLevel = c.rateUsPopupLevel - 1;
    s.finishCuttingOnMaxProgress = c.finishCuttingOnMaxProgress != 0;
    s.showHubAfterDayResult = c.showHubAfterDayResult != 0;
    s.showHubButton = c.showHubButton != 0;
    s.rouletteSeed = c.rouletteSeed;
    s.collectXReward = c.collectXReward;
    s.gemsRewardMultiplier = c.gemsRewardMultiplier;
    s.coinsRewardMultiplier = c.coinsRewardMultiplier;
    s.progressionPerLevel = c.progressionPerLevel;
    s.progressionRewardSkipButtonShowDelay = c.progressionRewardSkipButtonShowDelay;
    s.dayResultRewardSkipButtonShowDelay = c.dayResultRewardSkipButtonShowDelay;
    s.ingredientsCustomerSkipButtonShowDelay = c.ingredientsCustomerSkipButtonShowDelay;
    s.prizeCustomerSkipButtonShowDelay = c.prizeCustomerSkipButtonShowDelay;
    s.surpriseBoxSkipButtonShowDelay = c.surpriseBoxSkipButtonShowDelay;
    s.nextResultScreenStageButtonShowDelay = c.nextResultScreenStageButtonShowDelay;
    // Only exactly 1 switches this on, and the same goes for useNewHubScreen below. The != 0
    // switches accept more: a sent 2 reads as false here but as true for showHubButton.
    s.useNewRewardIngredients = c.useNewRewardIngredients == 1;
    s.useNewHubScreen = c.useNewHubScreen == 1;
    s.minLevelNumberForShopButton = c.minLevelNumberForShopButton;
    s.minLevelNumberForWardrobeButton = c.minLevelNumberForWardrobeButton;
    s.wardrobeInstantPurchase = c.wardrobeInstantPurchase != 0;
}

// The result of each call is dropped, so a name that matches no member raises no warning here;
// that one setting stays as it was and the rest are still tried.
void ApplyEnums(const PlovixGameConfig& c, GameSettings& s) {
    ApplyRemoteEnum(c.knifeCutMoveType, s.knifeCutMoveType);
    ApplyRemoteEnum(c.knifeCleanMoveType, s.knifeCleanMoveType);
    ApplyRemoteEnum(c.doughBagMoveType, s.doughBagMoveType);
    ApplyRemoteEnum(c.cornPeelerControlType, s.cornPeelerControlType);
    ApplyRemoteEnum(c.cuttingBoardCleanType, s.cuttingBoardCleanType);
    ApplyRemoteEnum(c.decorationSelectionType, s.decorationSelectionType);
    ApplyRemoteEnum(c.resultScreenType, s.resultScreenType);
    ApplyRemoteEnum(c.dayResultScreenCurrencyType, s.dayResultScreenCurrencyType);
    ApplyRemoteEnum(c.hubScreenCurrencyType, s.hubScreenCurrencyType);
    ApplyRemoteEnum(c.wardrobePopupType, s.wardrobePopupType);
    ApplyRemoteEnum(c.decorationDeskType, s.decorationDeskType);
}

}  // namespace

void ApplyRemoteConfig(const PlovixGameConfig& c) {
    // Assigned on each call, so a value other than 1 also clears a flag that was set before.
    CustomGUI::needShowDebugForced = c.needShowDebugGUI == 1;
    // Held by reference for the whole function; the two lambdas below that capture it run before
    // the function returns, so the reference stays valid in them.
    GameSettings& settings = *GameSettings::Instance();
    ApplyScalars(c, settings);
    // Headless nothing casts shadows: the shadow switches have nothing to turn off.
    ApplyEnums(c, settings);

    StatisticsManager* statistics = StatisticsManager::Instance();
    // Limited to the first launch because this overwrites the balance instead of adding to it; on
    // a later launch it would replace the coins the player has by then. It relies on the boot
    // clearing the first-launch flag only after this call.
    if (statistics->IsFirstLaunch().Value()) statistics->CoinsCount() = c.startCoinsCount;

    // The texts go in the order the boot keeps.
    ParseAndApply<UnlockContentRoadSerialized>("unlockContentRoadSerializedString",
                                               c.unlockContentRoadSerializedString,
                                               [](auto* r) { ContentManager::Instance()->ApplyRemotes(r); });
    // Fetched up front because several texts share it. The lambdas for the other managers call
    // Instance() inside, so those managers are reached only when their text is present and parses.
    ShopManager* shop = ShopManager::Instance();
    // A generic lambda: each record type gets its own instantiation, in which the matching
    // ShopManager::ApplyRemotes overload is picked. A new shop record needs such an overload, or
    // this does not compile.
    const auto toShop = [shop](auto* r) { shop->ApplyRemotes(r); };
    ParseAndApply<ShopInfosSerializable>("shopInfoSerializedString", c.shopInfoSerializedString, toShop);
    ParseAndApply<CostsInfosSerializable>("costValuesSerializedString", c.costValuesSerializedString, toShop);
    ParseAndApply<SerializedWardrobeShopInfo>("serializedWardrobeShopInfoString",
                                              c.serializedWardrobeShopInfoString, toShop);
    // The template argument decides how the text is read: a record with a fitting static TryParse
    // is read by that, any other by the engine's JSON reader.
    ParseAndApply<CustomerRewardSettingsInfoSerialized>(
        "recipeCustomerSerializedString", c.recipeCustomerSerializedString,
        [](auto* r) { RewardCustomerManager::Instance()->ApplyRemotes(r); });
    ParseAndApply<ProgressionManager::ProgressionSettingsInfo>(
        "progressionSettingsInfoSerializedString", c.progressionSettingsInfoSerializedString,
        [](auto* r) { ProgressionManager::Instance()->ApplyRemotes(r); });
    ParseAndApply<SurpriseBoxManager::SurpriseBoxSettings>(
        "surpriseBoxSettingsSerializedString", c.surpriseBoxSettingsSerializedString,
        [](auto* r) { SurpriseBoxManager::Instance()->ApplyRemotes(r); });
    // The reward record names its own fault (a missing pool list, too).
    if (RewardIngredientsData record; !c.rewardIngredientsDataSerializedString.empty() &&
                                      RewardIngredientsData::TryParseRemote(c.rewardIngredientsDataSerializedString,
                                                                            record))
        shop->ApplyRemotes(&record);
    // Reaches the shop after the reward record above, which calls the same manager directly
    // because it is parsed by TryParseRemote and not by ParseAndApply.
    ParseAndApply<IngredientShopItemData>("ingredientsSerializedString", c.ingredientsSerializedString, toShop);
    ParseAndApply<ResultOfferSettings::SerializedData>(
        "resultOfferSettingsSerializedString", c.resultOfferSettingsSerializedString,
        [](auto* r) { ResultOfferSettings::Instance()->ApplyRemote(r); });
    ParseAndApply<RecipeManagerRandomData>("randomDataSerializedString", c.randomDataSerializedString,
                                           [](auto* r) { RecipeManager::Instance()->ApplyRemotes(r); });
    ParseAndApply<DayProgressController::DayProgressSettings>(
        "dayProgressSettingsSerializedString", c.dayProgressSettingsSerializedString,
        [](auto* r) { DayProgressController::Instance()->ApplyRemotes(r); });
    // The recipe book receives two records, this one and the recipe info further down. They are
    // parsed apart, so either can fail while the other takes effect.
    ParseAndApply<RecipeBook::RecipeBookSettings>("recipeBookSettingsSerializedString",
                                                  c.recipeBookSettingsSerializedString,
                                                  [](auto* r) { RecipeBook::Instance()->ApplyRemotes(r); });
    // Goes to the game settings, which also take the pan strategy below; the two calls differ only
    // in the record's type.
    ParseAndApply<KnifeRageSettings>("knifeRageSettingsSerializedString", c.knifeRageSettingsSerializedString,
                                     [&settings](auto* r) { settings.ApplyRemotes(r); });
    ParseAndApply<SpecialKnifeSettings::SerializedData>(
        "specialKnifeSettingsSerializedString", c.specialKnifeSettingsSerializedString,
        [](auto* r) { SpecialKnifeSettings::Instance()->ApplyRemote(r); });
    ParseAndApply<PanControllerStrategyInfo>("panControllerStrategyInfoSerializedString",
                                             c.panControllerStrategyInfoSerializedString,
                                             [&settings](auto* r) { settings.ApplyRemotes(r); });
    // Set whether or not the text below is given, so the new screen can be switched on while its
    // details stay as authored.
    CustomerScreenSettings::Instance()->useNewCustomerScreen = c.useNewCustomerScreen != 0;
    ParseAndApply<CustomerScreenSettings::NewCustomerScreenInfo>("newCustomerScreenInfoSerializedString",
                                         c.newCustomerScreenInfoSerializedString,
                                         [](auto* r) { CustomerScreenSettings::Instance()->ApplyRemotes(r); });
    ParseAndApply<RecipeBook::RecipeBookRecipeInfoSettings>(
        "recipeBookRecipeInfoSettingsSerializedString", c.recipeBookRecipeInfoSettingsSerializedString,
        [](auto* r) { RecipeBook::Instance()->ApplyRemotes(r); });
    ParseAndApply<SerializedLevelResultSettings>("serializedLevelResultSettingsString",
                                                 c.serializedLevelResultSettingsString,
                                                 [](auto* r) { LevelResultSettings::Instance()->ApplyRemotes(r); });
    // Last in the sequence; the caller marks the configuration as applied only after this returns.
    ParseAndApply<SpecialFridgeSettings::SerializedData>(
        "specialFridgeSettingsSerializedString", c.specialFridgeSettingsSerializedString,
        [](auto* r) { SpecialFridgeSettings::Instance()->ApplyRemote(r); });
}

}  // namespace kitchen
