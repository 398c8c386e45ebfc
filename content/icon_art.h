#pragma once

#include <string>

namespace kitchen::content {

// Sprites of the order bubbles drawn in code: one round icon per ingredient
// ("sprites/ingredients/<Type>") in the ingredient's colour, and one per
// kind of dish ("sprites/recipes/<Type>"), the paths the resource tables
// name. Registered once per engine run.
void RegisterIconArt();

}  // namespace kitchen::content
