#pragma once

#include <string>

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The drink machine with its three taps (a button on the "Obstacle" layer,
// a nozzle and its pour: two streams and an ice dispenser), the glass it
// fills and the drink stage around them.
inline const std::string kIceCubePath = "Drink/IceCube";

void RegisterDrinkTemplates();
// Adds the drink stage's empty overlay to the game screen being built.
void AddDrinkStageUI(GameScreen& screen);

}  // namespace kitchen::content
