#pragma once

#include <string>

#include "engine/util/math.h"

namespace kitchen::content {

// Sprites of the order bubbles drawn in code: one round icon per ingredient
// ("sprites/ingredients/<Type>") in the ingredient's colour, and one per
// kind of dish ("sprites/recipes/<Type>"), the paths the resource tables
// name. Registered once per engine run.
void RegisterIconArt();
// One such icon at path (a disc, or with square a rounded square), once.
void RegisterIconSprite(const std::string& path, const engine::Color& color, bool square);

}  // namespace kitchen::content
