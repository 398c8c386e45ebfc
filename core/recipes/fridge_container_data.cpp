/*
 * Converts one placed fridge compartment to and from JSON; lists of compartments reuse this pair
 * element by element.
 */
#include "core/recipes/fridge_container_data.h"

#include "core/recipes/recipe_json.h"

namespace kitchen {

// The key "fridgeContainerData" holds only the compartment's kind, and the two cell indices sit
// beside it.
void to_json(nlohmann::json& j, const FridgeContainerData& data) {
    j = nlohmann::json{{"fridgeContainerData", data.fridgeContainerData},
                       {"cellIndexByX", data.cellIndexByX},
                       {"cellIndexByZ", data.cellIndexByZ}};
}

void from_json(const nlohmann::json& j, FridgeContainerData& data) {
    recipe_json::Read(j, "fridgeContainerData", data.fridgeContainerData);
    recipe_json::Read(j, "cellIndexByX", data.cellIndexByX);
    recipe_json::Read(j, "cellIndexByZ", data.cellIndexByZ);
}

}  // namespace kitchen
