#pragma once

#include <string>

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The decoration stages of the hot dish, salad, pie, waffle, kebab and
// ice-cream ball: each decorates the dish its previous stage left on its
// table; one plate per desk layout, and one tool per decoration kind of the
// dish: a sauce bottle, a shaker, or (on the waffle, which takes toppings)
// an object that flies onto the dish.
void RegisterDecorationTemplates();
// Adds the decoration stages' overlays (the drink's too) to the game screen being built.
void AddDecorationStageUIs(GameScreen& screen);

// The asset path of the tool of one decoration kind of a dish kind.
std::string DecorationToolPath(const std::string& dish, const std::string& decoration);

}  // namespace kitchen::content
