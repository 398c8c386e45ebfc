#pragma once

#include <nlohmann/json.hpp>

#include "stations/ingredients/fridge/kinds/fridge_container_kind.h"

namespace kitchen {

// One compartment placed in a fridge grid: its kind and its top-left cell.
struct FridgeContainerData {
    FridgeContainerKind fridgeContainerData;
    int cellIndexByX = 0;
    int cellIndexByZ = 0;

    friend bool operator==(const FridgeContainerData&, const FridgeContainerData&) = default;
};

void to_json(nlohmann::json& j, const FridgeContainerData& data);
void from_json(const nlohmann::json& j, FridgeContainerData& data);

}  // namespace kitchen
