#pragma once

#include <string>

#include "core/recipes/recipe_result_type.h"
#include "world/customers/kinds/customer_type.h"

namespace kitchen {
class BossHubScene;
}

namespace kitchen::content {

// The boss showdown made in code: the boss screens (showdown start, boss
// order with its recipe button, result with its two panels, new location
// with a view per location), the bosses (a customer template per boss kind
// with its name, icon, bubbles, rules and dishes), their dishes and the
// text bubble.
inline const std::string kBossRecipeButtonPath = "UI/Screens/BossRecipeButton";
inline const std::string kBossTextBubblePath = "Customers/Bubbles/BossText";
inline const std::string kBossKitchenPath = "Hubs/BossKitchen";
std::string BossTemplatePath(CustomerType type);
std::string BossDishPath(RecipeResultType type);
// The result panels' shared materials, darkened through "_BlackoutFactor".
std::string ResultPanelMaterialPath(bool boss);
void RegisterShowdownTemplates();
// The dishes, the text bubble, the bosses and the boss kitchen (part of
// RegisterShowdownTemplates).
void RegisterShowdownStageArt();

// The showdown's stage on the boss hub's template: the boss kitchen, the
// cart with its two slots and name labels, three referees with their voting
// clips and signs, the dish stand, the camera anchors, the fade over the
// location and the win and lose feedback.
void BuildShowdownStage(BossHubScene& scene);

}  // namespace kitchen::content
