#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "core/recipes/ingredient_type.h"
#include "engine/core/game_object.h"
#include "foundation/assets/resource_asset.h"

namespace kitchen {

// A kind of fridge compartment: the ingredient it holds and the cells it
// covers along x and z. Two kinds are equal when both fields are. The
// compartment itself (FridgeContainer, which names this FridgeContainerData)
// stands with the fridge.
struct FridgeContainerKind {
    IngredientType ingredientType = IngredientType::None;
    glm::ivec2 size{0, 0};

    FridgeContainerKind() = default;
    FridgeContainerKind(IngredientType type, glm::ivec2 cells) : ingredientType(type), size(cells) {}

    friend bool operator==(const FridgeContainerKind& a, const FridgeContainerKind& b) {
        return a.size.x == b.size.x && a.size.y == b.size.y && a.ingredientType == b.ingredientType;
    }
};

// {"ingredientType": number, "size": {"x", "y"}}; missing members keep their values.
void to_json(nlohmann::json& j, const FridgeContainerKind& data);
void from_json(const nlohmann::json& j, FridgeContainerKind& data);

// The link to a compartment template: an object whose root carries the compartment.
using FridgeContainerAsset = Tarnwick::AssetSystem::ResourceAsset<engine::GameObject>;

}  // namespace kitchen
