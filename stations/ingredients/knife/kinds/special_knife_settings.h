#pragma once

#include <string>
#include <vector>

#include "engine/util/json.h"
#include "engine/util/json_fields.h"
#include "foundation/singletons/scriptable_singleton.h"
#include "stations/ingredients/knife/kinds/special_knife_type.h"

namespace kitchen {

// Which bonus knife the cutting board offers, and from which level on.
class SpecialKnifeSettings : public ScriptableSingleton<SpecialKnifeSettings> {
public:
    // The remote form.
    struct SerializedData {
        bool isKnifeAvailable = true;
        int requiredLevelNumber = 1;
        std::vector<SpecialKnifeType> knifeTypes;

        ENGINE_JSON_RECORD(SerializedData, isKnifeAvailable, requiredLevelNumber, knifeTypes)
    };

    bool isKnifeAvailable = true;
    // Counted from 1: 3 offers the knife from the third level on.
    int requiredLevelNumber = 1;
    std::vector<SpecialKnifeType> knifeTypes;
    std::string serializedDataString;

    bool IsKnifeAvailable() const;
    // A random type of the list (one draw of the engine's generator) when the
    // offer is available; false when that is None or nothing is offered.
    bool TryGetKnifeType(SpecialKnifeType& type) const;
    // Copies the record's three fields; an empty list switches the offer off.
    void ApplyRemote(const SerializedData* record);
    // Authoring aids between the fields and serializedDataString.
    void Serialize();
    void Deserialize();

    void FromJson(const nlohmann::json& data) override { ReadFields(data); }
    ENGINE_JSON_FIELDS(isKnifeAvailable, requiredLevelNumber, knifeTypes, serializedDataString)
};

}  // namespace kitchen
