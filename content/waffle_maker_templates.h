#pragma once

#include <string>

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The waffle station: the waffle maker with its lid, its dough surface and
// its forms (the iron plates and the waffle of each shape), and the stage
// with the piping bag over the open iron.
inline const std::string kWafflemakerPath = "WaffleMaker/Wafflemaker";
inline const std::string kWaffleFormsFolder = "WaffleMaker/Forms/";

void RegisterWaffleMakerTemplates();
// Adds the waffle stage's overlay (titles, tap hint, dough bar and next button) to the game screen being built.
void AddWafflemakerStageUI(GameScreen& screen);

}  // namespace kitchen::content
