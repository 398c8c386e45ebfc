#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/movers/kinds/mover_type.h"
#include "core/recipes/pan_controller_strategy_info.h"
#include "core/recipes/stages/frying_pan_recipe_stage.h"
#include "economy/statistics/kinds/currency_type.h"
#include "economy/wardrobe/kinds/wardrobe_popup_type.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "screens/results/kinds/result_screen_type.h"
#include "stations/ingredients/cutting/kinds/cutting_board_clean_type.h"
#include "stations/ingredients/knife/kinds/knife_rage_settings.h"
#include "stations/serving/kinds/corn_peeler_control_type.h"
#include "stations/serving/kinds/decoration_settings_types.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// The game's global tunables. Most of them are overwritten from the remote
// configuration at every launch, so the remote defaults are the effective ones.
class GameSettings : public ScriptableSingleton<GameSettings> {
public:
    // Replaces the knife's rage ladder with the record's, unless the record
    // is missing or its ladder is empty.
    void ApplyRemotes(const KnifeRageSettings* record);
    // Makes the record the frying-pan stage's strategy, unless the record is
    // missing, has no groups or has a group without descs.
    void ApplyRemotes(const PanControllerStrategyInfo* record);

    // Authoring aids: write a record as JSON into its text field, and read
    // the text back through the matching ApplyRemotes.
    void SerializeKnifeRageSettings();
    void DeserializeKnifeRageSettings();
    void SerializePan();
    void DeserializePan();

    void FromJson(const nlohmann::json& data) override;

    int rateUsPopupLevel = 5;
    bool isPlayerCookAvailable = true;
    CurrencyType dayResultScreenCurrencyType = CurrencyType::Gems;
    CurrencyType hubScreenCurrencyType = CurrencyType::Gems;
    MoverType knifeCutMoveType = MoverType::Default;
    MoverType knifeCleanMoveType = MoverType::Default;
    CuttingBoardCleanType cuttingBoardCleanType = CuttingBoardCleanType::Default;
    KnifeRageSettings knifeRageSettings;
    MoverType doughBagMoveType = MoverType::Default;
    CornPeelerControlType cornPeelerControlType = CornPeelerControlType::Default;
    int rouletteSeed = 0;
    MoverType sauceMoverType = MoverType::Default;
    MoverType shakerMoverType = MoverType::Default;
    DecorationSelectionType decorationSelectionType = DecorationSelectionType::DownAndUp;
    int foodDecorationSeed = 0;
    DecorationDeskType decorationDeskType = DecorationDeskType::ThreeDefaultOnePremium;
    ResultScreenType resultScreenType = ResultScreenType::Default;
    int collectXReward = 3;
    int gemsRewardMultiplier = 3;
    int coinsRewardMultiplier = 3;
    bool showHubAfterDayResult = false;
    float progressionPerLevel = 2.5f;
    bool finishCuttingOnMaxProgress = false;
    // The authoring copy of the frying-pan strategy.
    PanControllerStrategyInfo panControllerStrategyInfo;
    // The frying-pan stage whose strategy the remote record replaces; never none.
    std::shared_ptr<FryingPanRecipeStage> fryingPanRecipeStage = std::make_shared<FryingPanRecipeStage>();
    float progressionRewardSkipButtonShowDelay = 3.0f;
    float dayResultRewardSkipButtonShowDelay = 3.0f;
    float ingredientsCustomerSkipButtonShowDelay = 3.0f;
    float prizeCustomerSkipButtonShowDelay = 3.0f;
    float surpriseBoxSkipButtonShowDelay = 3.0f;
    float nextResultScreenStageButtonShowDelay = 5.0f;
    HubType hubType = HubType::Default;
    bool showHubButton = false;
    bool useNewHubScreen = true;
    bool useNewRewardIngredients = true;
    int minLevelNumberForShopButton = 2;
    int minLevelNumberForWardrobeButton = 2;
    WardrobePopupType wardrobePopupType = WardrobePopupType::Default;
    bool wardrobeInstantPurchase = false;
    std::string knifeRageSettingsSerializedString;
    std::string panControllerStrategyInfoSerializedString;
};

}  // namespace kitchen
