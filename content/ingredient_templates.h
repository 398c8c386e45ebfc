#pragma once

#include <string>
#include <vector>

#include "core/recipes/ingredient_type.h"
#include "engine/core/game_object.h"
#include "engine/util/math.h"

namespace kitchen::content {

// Asset paths of the ingredient-side templates.
inline constexpr const char* kCutEffectPath = "Effects/CutEffect";
inline constexpr const char* kIngredientsBakerPath = "Ingredients/IngredientsBaker";
inline constexpr const char* kKitchenScalesPath = "Stations/KitchenScales";
inline constexpr const char* kHandPath = "Hands/Hand";

// "Ingredients/" followed by the type's member name.
std::string IngredientTemplatePath(IngredientType type);
// The types that have an ingredient template, in authored order: every type
// the recipe book draws from.
const std::vector<IngredientType>& AuthoredIngredientTypes();
// The colour an ingredient is drawn in; grey for a type without a look.
engine::Color IngredientColor(IngredientType type);

// Builds the ingredient object of the type on root, as its template is
// built; false, with nothing built, for a type without a look.
bool BuildIngredientObject(engine::GameObject& root, IngredientType type);

// Registers the ingredient templates (a low-poly mesh of its own look per
// type, a convex mesh collider, a rigid body and a Cuttable), the cut
// effect, the batcher's baker, the kitchen scales and the hand, and the
// per-type mesh table (an asset: register again after an engine reset).
void RegisterIngredientTemplates();

}  // namespace kitchen::content
