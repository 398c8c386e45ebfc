/*
 * Loads the game's tunables from JSON and takes in separate records for the knife rage tiers and
 * the frying-pan strategy. FromJson sends nearly every field through Read, which leaves a field as
 * it is when the JSON has nothing for it. Each ApplyRemotes judges a record as a whole before
 * copying it, so a refused record changes nothing. The Deserialize methods parse stored text into
 * a local record and pass it to the same ApplyRemotes, so text and remote records meet the same
 * checks.
 */
#include "core/settings/game_settings.h"

#include <string>
#include <type_traits>

#include "engine/util/json_fields.h"
#include "engine/util/log.h"
#include "foundation/utilities/enum_names.h"
#include "foundation/utilities/type_name.h"

namespace kitchen {

namespace {

// Reads member key into out when it is present and not null; a member of the
// wrong type throws, and the loader then keeps the defaults.
template <class T>
void Read(const nlohmann::json& data, const char* key, T& out) {
    // On JSON that is not an object, find gives end(), so the field keeps its value.
    const auto it = data.find(key);
    if (it == data.end() || it->is_null()) return;
    if constexpr (NamedEnum<T>) {
        // Read into a copy, so that a refused or unknown value never reaches out.
        T read = out;
        if (auto refused = engine::json::ReadValue(*it, read)) {
            engine::json::WarnRefused(key, *refused);
            return;
        }
        // A value that ReadValue accepts may still match no named member, so it is compared with
        // each of them. If hubType is HubType::Default and the JSON gives a value outside the
        // enum, it stays Default and a warning is logged.
        for (const auto& member : EnumMembers<T>())
            if (member.value == read) {
                out = read;
                return;
            }
        engine::Log::Warning(std::string("GameSettings: ") + key + " " + it->dump() + " is no " +
                             ShortTypeName<T>() + "; keeping " + EnumToString(out));
    } else {
        engine::json::ReadFieldUnlessNull(data, key, out);
    }
}

// A hold-to-heat tuning that can be played: a positive heat scale, and no
// negative zone, condition time, speed or damping.
bool IsPlayable(const PanControllerStrategy5TimerDesc& d) {
    // Written as a negated comparison so that NaN is refused too: every ordered comparison with
    // NaN is false, and a plain "<= 0" test would let it through.
    if (!(d.generalDuration > 0.0f)) return false;
    // Zero is allowed here, unlike for generalDuration: a correctTimeDelay of 0 passes and -0.1
    // fails.
    for (float v : {d.correctTimeDelay, d.correctTimeDuration, d.perfectTimeDelay, d.perfectTimeDuration,
                    d.increaseProgressSpeed, d.decreaseProgressSpeed, d.correctConditionDuration,
                    d.incorrectConditionDuration, d.perfectConditionDuration, d.increaseSpeedDamping,
                    d.decreaseSpeedDamping})
        if (!(v >= 0.0f)) return false;
    return true;
}

// One bad desc refuses the whole record: with two groups of three descs, a single generalDuration
// of 0 is enough. The empty tests are needed because a loop over nothing would otherwise count as
// success.
bool IsUsable(const PanControllerStrategyInfo& record) {
    if (record.descInfos.empty()) return false;
    for (const auto& info : record.descInfos) {
        if (info.descs.empty()) return false;
        for (const auto& desc : info.descs)
            if (!IsPlayable(desc)) return false;
    }
    return true;
}

}  // namespace

// A null record means there is nothing to apply and passes without a warning; an empty ladder is
// reported.
void GameSettings::ApplyRemotes(const KnifeRageSettings* record) {
    if (!record) return;
    if (record->rageSettings.empty()) {
        engine::Log::Warning("Remote knife rage settings have no tiers; the authored tiers stay");
        return;
    }
    // Copies the whole record, so the caller keeps its own and may destroy it afterwards.
    knifeRageSettings = *record;
}

void GameSettings::ApplyRemotes(const PanControllerStrategyInfo* record) {
    if (!record) return;
    if (!IsUsable(*record)) {
        engine::Log::Warning(
            "Remote frying pan strategy has no groups, a group without descs or a desc that cannot play; the authored strategy stays");
        return;
    }
    // The stage pointer is a public member, so it is filled if empty before being written through.
    if (!fryingPanRecipeStage) fryingPanRecipeStage = std::make_shared<FryingPanRecipeStage>();
    // The existing stage is changed in place, so other holders of the same shared_ptr see the new
    // strategy. The panControllerStrategyInfo member of these settings is left alone.
    fryingPanRecipeStage->panControllerStrategyInfo = *record;
}

void GameSettings::SerializeKnifeRageSettings() {
    knifeRageSettingsSerializedString = engine::json::ToJson(knifeRageSettings);
}

// Parsing goes into a fresh record, so text that fails partway cannot leave the current tiers half
// changed.
void GameSettings::DeserializeKnifeRageSettings() {
    KnifeRageSettings record;
    std::string error;
    if (!engine::json::FromJson(knifeRageSettingsSerializedString, record, &error)) {
        engine::Log::Warning("GameSettings: the serialized knife rage settings do not parse (" + error +
                             "); the tiers stay");
        return;
    }
    ApplyRemotes(&record);
}

void GameSettings::SerializePan() {
    panControllerStrategyInfoSerializedString = engine::json::ToJson(panControllerStrategyInfo);
}

// The result goes to the frying-pan stage, while SerializePan writes from the authoring copy.
// Running SerializePan and then this therefore carries the authored strategy over to the stage.
void GameSettings::DeserializePan() {
    PanControllerStrategyInfo record;
    std::string error;
    if (!engine::json::FromJson(panControllerStrategyInfoSerializedString, record, &error)) {
        engine::Log::Warning("GameSettings: the serialized frying pan strategy does not parse (" + error +
                             "); the strategy stays");
        return;
    }
    ApplyRemotes(&record);
}

// Fields are written one by one, so when one throws, those before it already hold new values and
// those after it keep the old ones. An absent or null key changes nothing: without collectXReward
// in the JSON, a fresh object keeps 3.
void GameSettings::FromJson(const nlohmann::json& data) {
    Read(data, "rateUsPopupLevel", rateUsPopupLevel);
    Read(data, "isPlayerCookAvailable", isPlayerCookAvailable);
    Read(data, "dayResultScreenCurrencyType", dayResultScreenCurrencyType);
    Read(data, "hubScreenCurrencyType", hubScreenCurrencyType);
    Read(data, "knifeCutMoveType", knifeCutMoveType);
    Read(data, "knifeCleanMoveType", knifeCleanMoveType);
    Read(data, "cuttingBoardCleanType", cuttingBoardCleanType);
    Read(data, "knifeRageSettings", knifeRageSettings);
    Read(data, "doughBagMoveType", doughBagMoveType);
    Read(data, "cornPeelerControlType", cornPeelerControlType);
    Read(data, "rouletteSeed", rouletteSeed);
    Read(data, "sauceMoverType", sauceMoverType);
    Read(data, "shakerMoverType", shakerMoverType);
    Read(data, "decorationSelectionType", decorationSelectionType);
    Read(data, "foodDecorationSeed", foodDecorationSeed);
    Read(data, "decorationDeskType", decorationDeskType);
    Read(data, "resultScreenType", resultScreenType);
    Read(data, "collectXReward", collectXReward);
    Read(data, "gemsRewardMultiplier", gemsRewardMultiplier);
    Read(data, "coinsRewardMultiplier", coinsRewardMultiplier);
    Read(data, "showHubAfterDayResult", showHubAfterDayResult);
    Read(data, "progressionPerLevel", progressionPerLevel);
    Read(data, "finishCuttingOnMaxProgress", finishCuttingOnMaxProgress);
    Read(data, "panControllerStrategyInfo", panControllerStrategyInfo);
    if (const auto it = data.find("fryingPanRecipeStage"); it != data.end() && !it->is_null()) {
        // The new stage is filled before it replaces the old one, so a throw while parsing leaves
        // the old stage in place. Unlike ApplyRemotes, this swaps the pointer, and earlier holders
        // keep the former stage.
        auto stage = std::make_shared<FryingPanRecipeStage>();
        stage->FromJson(*it);
        fryingPanRecipeStage = std::move(stage);
    }
    Read(data, "progressionRewardSkipButtonShowDelay", progressionRewardSkipButtonShowDelay);
    Read(data, "dayResultRewardSkipButtonShowDelay", dayResultRewardSkipButtonShowDelay);
    Read(data, "ingredientsCustomerSkipButtonShowDelay", ingredientsCustomerSkipButtonShowDelay);
    Read(data, "prizeCustomerSkipButtonShowDelay", prizeCustomerSkipButtonShowDelay);
    Read(data, "surpriseBoxSkipButtonShowDelay", surpriseBoxSkipButtonShowDelay);
    Read(data, "nextResultScreenStageButtonShowDelay", nextResultScreenStageButtonShowDelay);
    Read(data, "hubType", hubType);
    Read(data, "showHubButton", showHubButton);
    Read(data, "useNewHubScreen", useNewHubScreen);
    Read(data, "useNewRewardIngredients", useNewRewardIngredients);
    Read(data, "minLevelNumberForShopButton", minLevelNumberForShopButton);
    Read(data, "minLevelNumberForWardrobeButton", minLevelNumberForWardrobeButton);
    Read(data, "wardrobePopupType", wardrobePopupType);
    Read(data, "wardrobeInstantPurchase", wardrobeInstantPurchase);
    // These two are loaded as plain text only; their contents take effect when the matching
    // Deserialize method is called.
    Read(data, "knifeRageSettingsSerializedString", knifeRageSettingsSerializedString);
    Read(data, "panControllerStrategyInfoSerializedString", panControllerStrategyInfoSerializedString);
}

}  // namespace kitchen
