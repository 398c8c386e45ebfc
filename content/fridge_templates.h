#pragma once

#include <string>

#include "core/recipes/ingredient_type.h"
#include "engine/core/game_object.h"
#include "stations/ingredients/fridge/kinds/fridge_container_kind.h"
#include "stations/ingredients/fridge/kinds/special_fridge_type.h"

namespace kitchen::content {

// Asset paths of the fridge station.
// The stage itself is at StagePath(LevelStageType::Fridge) (content/stage_templates.h).
inline constexpr const char* kFridgeCellPath = "fridge/FridgeCell";

// Cell size of a fridge page, in the game's units, and its grid.
inline constexpr float kFridgeCellWidth = 1.7f;
inline constexpr float kFridgeCellDepth = 1.5f;
inline constexpr int kFridgeCellsByX = 4;
inline constexpr int kFridgeCellsByZ = 3;

// "fridge/containers/" and the type's name in lower snake case ("empty" for
// none), with "_wide" for a compartment two cells wide: the paths the
// resource table names.
std::string FridgeContainerPath(const FridgeContainerKind& kind);
// Builds an ordinary compartment of the kind on root, with its ingredients
// and cover, as the compartment templates are built.
void BuildFridgeCompartment(engine::GameObject& root, const FridgeContainerKind& kind);
std::string SpecialFridgeContainerPath(SpecialFridgeType type);
// The ingredient a special compartment of the kind offers.
IngredientType SpecialFridgeIngredient(SpecialFridgeType type);

// Registers the fridge stage, its page, one compartment per ingredient type
// in both sizes (and the empty ones) and the special compartments.
void RegisterFridgeTemplates();

}  // namespace kitchen::content
