#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "core/recipes/ingredient_type.h"
#include "engine/core/component.h"
#include "foundation/assets/resource_asset.h"

namespace kitchen {

// A compartment of a fridge page. Only its kind record is declared yet, for
// the recipes and the resource tables; the compartment itself comes with the
// fridge.
class FridgeContainer : public engine::Component {
public:
    // A kind of compartment: the ingredient it holds and the cells it covers
    // along x and z. Two kinds are equal when both fields are.
    struct FridgeContainerData {
        IngredientType ingredientType = IngredientType::None;
        glm::ivec2 size{0, 0};

        FridgeContainerData() = default;
        FridgeContainerData(IngredientType type, glm::ivec2 cells) : ingredientType(type), size(cells) {}

        friend bool operator==(const FridgeContainerData& a, const FridgeContainerData& b) {
            return a.size.x == b.size.x && a.size.y == b.size.y && a.ingredientType == b.ingredientType;
        }
    };
};

// {"ingredientType": number, "size": {"x", "y"}}; missing members keep their values.
void to_json(nlohmann::json& j, const FridgeContainer::FridgeContainerData& data);
void from_json(const nlohmann::json& j, FridgeContainer::FridgeContainerData& data);

// The link to a compartment template.
using FridgeContainerAsset = Tarnwick::AssetSystem::ResourceAsset<FridgeContainer>;

}  // namespace kitchen
