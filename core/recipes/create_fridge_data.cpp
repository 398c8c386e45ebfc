/*
 * Converts the generated fridge layout to and from JSON. The library finds these overloads by
 * argument type, so converting the layout converts its pages, and each page its cells. Writer and
 * reader must use the same keys, or saved layouts lose values on reading.
 */
#include "core/recipes/create_fridge_data.h"

#include "core/recipes/recipe_json.h"
#include "foundation/values/value_json.h"

namespace kitchen {

void to_json(nlohmann::json& j, const FridgeCellData& cell) {
    j = nlohmann::json{
        {"index", cell.index}, {"size", value_json::Write(cell.size)}, {"position", value_json::Write(cell.position)}};
}

// Size and position go through value_json on both sides, so the vector format is defined in one
// place.
void from_json(const nlohmann::json& j, FridgeCellData& cell) {
    recipe_json::Read(j, "index", cell.index);
    value_json::ReadMember(j, "size", cell.size);
    value_json::ReadMember(j, "position", cell.position);
}

void to_json(nlohmann::json& j, const CreateFridgePageData& page) { j = nlohmann::json{{"cells", page.cells}}; }

void from_json(const nlohmann::json& j, CreateFridgePageData& page) { recipe_json::Read(j, "cells", page.cells); }

void to_json(nlohmann::json& j, const CreateFridgeData& data) {
    j = nlohmann::json{{"createFridgePageDatas", data.createFridgePageDatas}};
}

void from_json(const nlohmann::json& j, CreateFridgeData& data) {
    recipe_json::Read(j, "createFridgePageDatas", data.createFridgePageDatas);
}

}  // namespace kitchen
