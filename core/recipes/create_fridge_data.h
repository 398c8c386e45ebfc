#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

namespace kitchen {

// One cell of a generated fridge page: its place in the fill order, the
// cells it covers (width, depth) and its top-left cell (x, z).
struct FridgeCellData {
    int index = 0;
    glm::ivec2 size{1, 1};
    glm::ivec2 position{0, 0};
};

// The layout of one generated fridge page.
struct CreateFridgePageData {
    std::vector<FridgeCellData> cells;
};

// The page layouts the generated fridge cycles through.
struct CreateFridgeData {
    std::vector<CreateFridgePageData> createFridgePageDatas;
};

void to_json(nlohmann::json& j, const FridgeCellData& cell);
void from_json(const nlohmann::json& j, FridgeCellData& cell);
void to_json(nlohmann::json& j, const CreateFridgePageData& page);
void from_json(const nlohmann::json& j, CreateFridgePageData& page);
void to_json(nlohmann::json& j, const CreateFridgeData& data);
void from_json(const nlohmann::json& j, CreateFridgeData& data);

}  // namespace kitchen
