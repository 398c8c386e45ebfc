/*
 * Moves the order screen's newer layout between the live record, its JSON text and the loaded
 * configuration. Loading fills the record and the text separately, so the two can differ until
 * Serialize or Deserialize is called.
 */
#include "core/customer_screen/customer_screen_settings.h"

#include "engine/util/json_fields.h"
#include "engine/util/log.h"

namespace kitchen {

void CustomerScreenSettings::ApplyRemotes(const NewCustomerScreenInfo* record) {
    if (!record) return;
    newCustomerScreenInfo = *record;
}

void CustomerScreenSettings::Serialize() {
    newCustomerScreenInfoSerializedString = engine::json::ToJson(newCustomerScreenInfo);
}

void CustomerScreenSettings::Deserialize() {
    // Parsed into a local first, so a text that fails partway leaves the live layout whole.
    NewCustomerScreenInfo record;
    std::string error;
    if (!engine::json::FromJson(newCustomerScreenInfoSerializedString, record, &error)) {
        engine::Log::Warning("CustomerScreenSettings: the serialized layout does not parse (" + error +
                             "); the layout stays");
        return;
    }
    ApplyRemotes(&record);
}

void CustomerScreenSettings::FromJson(const nlohmann::json& data) {
    engine::json::ReadField(data, "useNewCustomerScreen", useNewCustomerScreen);
    engine::json::ReadField(data, "newCustomerScreenInfo", newCustomerScreenInfo);
    engine::json::ReadField(data, "newCustomerScreenInfoSerializedString", newCustomerScreenInfoSerializedString);
}

}  // namespace kitchen
