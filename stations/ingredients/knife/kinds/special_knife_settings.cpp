/*
 * Decides whether a bonus knife is offered at the current level, draws its type, and converts the
 * offer to and from a JSON string.
 */
#include "stations/ingredients/knife/kinds/special_knife_settings.h"

#include "core/progress/player_progress.h"
#include "engine/util/log.h"
#include "foundation/utilities/array_extention.h"

namespace kitchen {

bool SpecialKnifeSettings::IsKnifeAvailable() const {
    // The added one turns a level number counted from 0 into one counted from 1: a requirement of
    // 3 is first met at number 2.
    return isKnifeAvailable && PlayerProgress::CurrentLevelNumber() + 1 >= requiredLevelNumber;
}

bool SpecialKnifeSettings::TryGetKnifeType(SpecialKnifeType& type) const {
    type = SpecialKnifeType::None;
    if (!IsKnifeAvailable() || knifeTypes.empty()) return false;
    // The list may itself hold None, so a draw can still mean no offer.
    type = ArrayExtention::RandomObject(knifeTypes);
    return type != SpecialKnifeType::None;
}

void SpecialKnifeSettings::ApplyRemote(const SerializedData* record) {
    if (!record) return;
    isKnifeAvailable = record->isKnifeAvailable;
    requiredLevelNumber = record->requiredLevelNumber;
    knifeTypes = record->knifeTypes;
}

void SpecialKnifeSettings::Serialize() {
    serializedDataString = engine::json::ToJson(SerializedData{isKnifeAvailable, requiredLevelNumber, knifeTypes});
}

void SpecialKnifeSettings::Deserialize() {
    SerializedData record;
    std::string error;
    // Parsing fills a local record, so a failure leaves the fields as they were.
    if (!engine::json::FromJson(serializedDataString, record, &error)) {
        engine::Log::Warning("SpecialKnifeSettings: the serialized data does not parse (" + error + ")");
        return;
    }
    ApplyRemote(&record);
}

}  // namespace kitchen
