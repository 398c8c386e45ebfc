#pragma once

#include <string>
#include <vector>

namespace kitchen::content {

// Asset paths of the level-side templates.
inline constexpr const char* kIngredientsOptimizerPath = "Ingredients/IngredientsOptimizer";

// The level templates, in the order the level manager lists them.
const std::vector<std::string>& LevelTemplatePaths();

// Registers the table models of every kitchen (a counter of its kitchen's
// colour, 10 long; the customer's counter 12 long), the per-level ingredient
// batcher and the level templates. The levels list no stage templates until
// the stations' stages exist, so a level builds only the tables.
void RegisterLevelTemplates();

}  // namespace kitchen::content
