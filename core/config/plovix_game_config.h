/*
 * Holds the remote settings as plain data, in the loose types they arrive in: integers for
 * switches, names for enums and JSON texts for whole records. ApplyRemoteConfig turns them into
 * typed settings, using ApplyRemoteEnum from here for the names. Scalars and texts behave
 * differently when nothing was sent: an empty text is skipped, but a scalar has no such mark, so
 * its default below is written over the game setting like any other value.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/util/json.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The remote configuration as the publisher's SDK hands it to the game: read
// once at start-up by the boot sequence, a few fields live by their users.
// Integer switches read as truth values by != 0 or == 1 as each user says;
// an empty text means "not given" and leaves its target's authored data.
struct PlovixGameConfig {
    int isPlayerCookAvailable = 1;
    int needShowDebugGUI = 0;
    // Counted one higher than the game setting it feeds: ApplyRemoteConfig subtracts 1, so this
    // default arrives as 4.
    int rateUsPopupLevel = 5;
    int none = 0;
    int showResultScreen = 0;
    int useShadows = 1;
    int useShadowsWithoutInstancing = 1;
    // A JSON document inside a string. Each such text is parsed separately, so a broken one does
    // not affect its neighbours.
    std::string shopInfoSerializedString;
    std::string costValuesSerializedString;
    std::string serializedWardrobeShopInfoString;
    std::string unlockContentRoadSerializedString;
    std::string knifeRageSettingsSerializedString;
    // The enum fields carry a member's name as text, which must match exactly, case included;
    // empty keeps the setting's present value.
    std::string knifeCutMoveType;
    std::string knifeCleanMoveType;
    std::string cuttingBoardCleanType;
    std::string doughBagMoveType;
    std::string cornPeelerControlType;
    std::string decorationSelectionType;
    std::string resultScreenType;
    // Read with != 0, so any non-zero number, negative ones included, switches it on.
    int finishCuttingOnMaxProgress = 0;
    int showHubAfterDayResult = 0;
    int showHubButton = 0;
    std::string recipeCustomerSerializedString;
    std::string progressionSettingsInfoSerializedString;
    std::string surpriseBoxSettingsSerializedString;
    std::string dayProgressSettingsSerializedString;
    std::string recipeBookSettingsSerializedString;
    std::string ingredientsSerializedString;
    std::string randomDataSerializedString;
    std::string panControllerStrategyInfoSerializedString;
    int rouletteSeed = 0;
    float showNoButtonDelay = 3.0f;
    int collectXReward = 3;
    int gemsRewardMultiplier = 3;
    int coinsRewardMultiplier = 3;
    // Used on a first launch only, where it becomes the coin balance itself; the default therefore
    // starts a new player at 0.
    int startCoinsCount = 0;
    float progressionPerLevel = 10.25f;
    std::string rewardIngredientsDataSerializedString;
    float progressionRewardSkipButtonShowDelay = 3.0f;
    float dayResultRewardSkipButtonShowDelay = 3.0f;
    float ingredientsCustomerSkipButtonShowDelay = 3.0f;
    float prizeCustomerSkipButtonShowDelay = 3.0f;
    float surpriseBoxSkipButtonShowDelay = 3.0f;
    float nextResultScreenStageButtonShowDelay = 5.0f;
    // Read with == 1, as is useNewHubScreen: 2 counts as off here, though it would count as on for
    // the != 0 switches.
    int useNewRewardIngredients = 0;
    int useNewHubScreen = 1;
    std::string dayResultScreenCurrencyType;
    std::string hubScreenCurrencyType;
    int minLevelNumberForInterstitial = 0;
    // Copied without the shift that rateUsPopupLevel gets: 2 stays 2, and so does the wardrobe
    // button's level below.
    int minLevelNumberForShopButton = 2;
    int minLevelNumberForWardrobeButton = 2;
    std::string wardrobePopupType;
    int wardrobeInstantPurchase = 0;
    std::string decorationDeskType;
    // Independent of the text that follows: the switch is applied even when that text is empty or
    // does not parse.
    int useNewCustomerScreen = 0;
    std::string newCustomerScreenInfoSerializedString;
    std::string recipeBookRecipeInfoSettingsSerializedString;
    std::string serializedLevelResultSettingsString;
    std::string specialFridgeSettingsSerializedString;
    std::string specialKnifeSettingsSerializedString;
    std::string resultOfferSettingsSerializedString;

    // Lists the fields a second time for the JSON reader, which cannot discover members by itself.
    // A field added, renamed or removed above has to be changed here as well.
    ENGINE_JSON_RECORD(PlovixGameConfig,
                       isPlayerCookAvailable, needShowDebugGUI, rateUsPopupLevel, none, showResultScreen,
                       useShadows, useShadowsWithoutInstancing, shopInfoSerializedString,
                       costValuesSerializedString, serializedWardrobeShopInfoString,
                       unlockContentRoadSerializedString, knifeRageSettingsSerializedString, knifeCutMoveType,
                       knifeCleanMoveType, cuttingBoardCleanType, doughBagMoveType, cornPeelerControlType,
                       decorationSelectionType, resultScreenType, finishCuttingOnMaxProgress, showHubAfterDayResult,
                       showHubButton, recipeCustomerSerializedString, progressionSettingsInfoSerializedString,
                       surpriseBoxSettingsSerializedString, dayProgressSettingsSerializedString,
                       recipeBookSettingsSerializedString, ingredientsSerializedString, randomDataSerializedString,
                       panControllerStrategyInfoSerializedString, rouletteSeed, showNoButtonDelay, collectXReward,
                       gemsRewardMultiplier, coinsRewardMultiplier, startCoinsCount, progressionPerLevel,
                       rewardIngredientsDataSerializedString, progressionRewardSkipButtonShowDelay,
                       dayResultRewardSkipButtonShowDelay, ingredientsCustomerSkipButtonShowDelay,
                       prizeCustomerSkipButtonShowDelay, surpriseBoxSkipButtonShowDelay,
                       nextResultScreenStageButtonShowDelay, useNewRewardIngredients, useNewHubScreen,
                       dayResultScreenCurrencyType, hubScreenCurrencyType, minLevelNumberForInterstitial,
                       minLevelNumberForShopButton, minLevelNumberForWardrobeButton, wardrobePopupType,
                       wardrobeInstantPurchase, decorationDeskType, useNewCustomerScreen,
                       newCustomerScreenInfoSerializedString, recipeBookRecipeInfoSettingsSerializedString,
                       serializedLevelResultSettingsString, specialFridgeSettingsSerializedString,
                       specialKnifeSettingsSerializedString, resultOfferSettingsSerializedString)
};

// Sets target to the member whose name is exactly text (case-sensitive).
// Numbers, lists of names and empty texts are not names: target keeps its
// value and false is returned.
template <NamedEnum E>
bool ApplyRemoteEnum(std::string_view text, E& target) {
    // Target is written only on a match, so callers can pass a live setting without a temporary
    // copy or a fallback, and may ignore the result, as ApplyRemoteConfig's enum step does.
    return TryParseEnum(text, target);
}

}  // namespace kitchen
