#pragma once

#include <string>

#include "core/recipes/ingredient_type.h"

namespace kitchen::content {

// Where an ingredient item's compartment preview lives: "previews/ingredient_"
// and the type's name in snake case.
std::string IngredientPreviewPath(IngredientType type);

// The prize customer's screen with its cards, the two ingredient customers'
// screens with their offers and three-anchor layout, and every ingredient
// item's compartment preview (its "PremiumRoot2" and its ingredients).
void RegisterRewardScreenTemplates();

}  // namespace kitchen::content
