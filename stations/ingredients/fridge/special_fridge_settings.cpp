/*
 * Decides whether a compartment is offered, draws its kind, and prices and sells it. The price
 * follows the current recipe day, while coins and level come from the statistics. Four of the
 * fields can be replaced together by a record, given directly or parsed from the stored string;
 * the price is not among them.
 */
#include "stations/ingredients/fridge/special_fridge_settings.h"

#include "core/recipes/recipe_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_shared_objects.h"

namespace kitchen {

UIValueCounter* SpecialFridgeSettings::SharedCoinsCounter() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr;
    return shared ? shared->CoinsCounter() : nullptr;
}

bool SpecialFridgeSettings::IsFridgeAvailable() const {
    // The stored level counts from 0, hence the + 1: with 5 required, a stored 4 passes (5 >= 5)
    // and a stored 3 does not.
    return isFridgeAvailable && StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1 >= requiredLevelNumber;
}

int SpecialFridgeSettings::CurrentCoinsCost() const {
    const IRecipeDaySet* daySet = nullptr;
    int day = 0;
    RecipeManager::Instance()->GetCurrentRecipe(daySet, day);
    return costValue.GetCost(day);
}

// False also when the drawn entry is itself None. The list is tested first because an empty one
// has no index to draw.
bool SpecialFridgeSettings::TryGetFridgeType(SpecialFridgeType& type) const {
    type = SpecialFridgeType::None;
    if (IsFridgeAvailable() && !fridgeTypes.empty())
        type = fridgeTypes[size_t(engine::Random::Range(0, int(fridgeTypes.size())))];
    return type != SpecialFridgeType::None;
}

bool SpecialFridgeSettings::TryPurchase() const {
    const int cost = CurrentCoinsCost();
    StatisticsManager* statistics = StatisticsManager::Instance();
    // Read before the coins go, as the counter runs from the old balance: 100 with a cost of 30
    // counts from 100 to 70. A balance equal to the cost is enough, and a missing counter does not
    // stop the purchase.
    const int balance = statistics->CoinsCount().Value();
    if (balance < cost) return false;
    statistics->RemoveCoins(cost, "special_fridge");
    if (UIValueCounter* counter = SharedCoinsCounter()) counter->SetValue(balance, balance - cost, 0.3f, 0.0f);
    return true;
}

void SpecialFridgeSettings::ApplyRemote(const SerializedData* record) {
    if (!record) return;
    isFridgeAvailable = record->isFridgeAvailable;
    requiredLevelNumber = record->requiredLevelNumber;
    fridgeTypes = record->fridgeTypes;
    purchaseType = record->purchaseType;
}

void SpecialFridgeSettings::Serialize() {
    SerializedData record{isFridgeAvailable, requiredLevelNumber, fridgeTypes, purchaseType};
    serializedDataString = engine::json::ToJson(record);
}

void SpecialFridgeSettings::Deserialize() {
    // Parsed into a separate record so that a failure halfway leaves the live fields untouched.
    SerializedData record;
    std::string error;
    if (!engine::json::FromJson(serializedDataString, record, &error)) {
        engine::Log::Warning("SpecialFridgeSettings: the serialized record does not parse (" + error +
                             "); the settings stay");
        return;
    }
    ApplyRemote(&record);
}

// The record string is only stored here; its content takes effect when Deserialize runs.
void SpecialFridgeSettings::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "isFridgeAvailable", isFridgeAvailable);
    engine::json::ReadField(data, "requiredLevelNumber", requiredLevelNumber);
    engine::json::ReadField(data, "purchaseType", purchaseType);
    engine::json::ReadField(data, "fridgeTypes", fridgeTypes);
    engine::json::ReadField(data, "serializedDataString", serializedDataString);
    // The key is checked first because operator[] on a const json must not be given a missing key.
    if (data.contains("costValue") && data["costValue"].is_object()) costValue.FromJson(data["costValue"]);
}

}  // namespace kitchen
