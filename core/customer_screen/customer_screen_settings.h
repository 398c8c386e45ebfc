#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/util/json.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "foundation/utilities/enum_names.h"

namespace kitchen {

// The menu buttons of the order screen's newer layout.
KITCHEN_NAMED_ENUM(CustomerScreenButtonType, int32_t,
    (None, 0),
    (Cook, 1),
    (Kitchens, 2),
    (Tableware, 3),
    (Knives, 4),
    (Cafe, 5),
    (Tournament, 6),
);

// Whether the order screen uses its newer button layout, and that layout.
// Both come from the remote configuration at every launch.
class CustomerScreenSettings : public ScriptableSingleton<CustomerScreenSettings> {
public:
    // The newer layout: the main buttons, created in list order, and the one
    // additional button.
    struct NewCustomerScreenInfo {
        int minLevelNumberForMainButtons = 2;
        std::vector<CustomerScreenButtonType> mainButtonTypes = {
            CustomerScreenButtonType::Cook, CustomerScreenButtonType::Kitchens, CustomerScreenButtonType::Tableware,
            CustomerScreenButtonType::Knives, CustomerScreenButtonType::Tournament};
        CustomerScreenButtonType additionalButtonType = CustomerScreenButtonType::Cafe;

        // Whether the main buttons show at this level number (counted from 0).
        bool ShowMainButtons(int levelNumber) const { return levelNumber + 1 >= minLevelNumberForMainButtons; }

        bool operator==(const NewCustomerScreenInfo&) const = default;
        ENGINE_JSON_RECORD(NewCustomerScreenInfo, minLevelNumberForMainButtons, mainButtonTypes,
                           additionalButtonType)
    };

    // Any record replaces the layout; none changes nothing.
    void ApplyRemotes(const NewCustomerScreenInfo* record);

    // Authoring aids: the layout as JSON text, and back.
    void Serialize();
    void Deserialize();

    void FromJson(const nlohmann::json& data) override;

    // Set from the remote configuration at every launch.
    bool useNewCustomerScreen = false;
    NewCustomerScreenInfo newCustomerScreenInfo;
    std::string newCustomerScreenInfoSerializedString;
};

}  // namespace kitchen
