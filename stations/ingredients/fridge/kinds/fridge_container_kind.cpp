/*
 * Converts compartment kinds to and from JSON under the same two keys, so what to_json writes
 * from_json can read back.
 */
#include "stations/ingredients/fridge/kinds/fridge_container_kind.h"

#include "foundation/values/value_json.h"

namespace kitchen {

void to_json(nlohmann::json& j, const FridgeContainerKind& data) {
    j = nlohmann::json{{"ingredientType", data.ingredientType}, {"size", value_json::Write(data.size)}};
}

void from_json(const nlohmann::json& j, FridgeContainerKind& data) {
    engine::json::ReadField(j, "ingredientType", data.ingredientType);
    value_json::ReadMember(j, "size", data.size);
}

}  // namespace kitchen
