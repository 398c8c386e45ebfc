#pragma once

#include <string>

#include "engine/util/math.h"
#include "world/customers/kinds/customer_reaction_type.h"

namespace kitchen::content {

// Sprites of the order bubbles drawn in code: one round icon per ingredient
// ("sprites/ingredients/<Type>") in the ingredient's colour, and one per
// kind of dish ("sprites/recipes/<Type>"), the paths the resource tables
// name, registered once per engine run;
// and one face per customer reaction ("sprites/reactions/<Type>") and the
// currency icons ("sprites/currency/<coins|gems>_<small|big|box>").
void RegisterIconArt();
// One such icon at path (a disc, or with square a rounded square), once.
void RegisterIconSprite(const std::string& path, const engine::Color& color, bool square);
std::string ReactionIconPath(CustomerReactionType type);

}  // namespace kitchen::content
