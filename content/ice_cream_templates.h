#pragma once

#include <string>

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The ice cream line: the balls (a rolling body with its pick-up trigger)
// and the cones of every kind, the toppings, the rolling-ball stage with
// its tray of toppings, and the ice cream stage with the ice cream on its
// stand.
inline const std::string kIceCreamBallsFolder = "IceCream/Balls/";
inline const std::string kIceCreamConesFolder = "IceCream/Cones/";
inline const std::string kIceCreamToppingsFolder = "IceCream/Toppings/";

void RegisterIceCreamTemplates();
// Adds the rolling-ball stage's overlay and the ice cream's empty one to
// the game screen being built.
void AddIceCreamStageUIs(GameScreen& screen);

}  // namespace kitchen::content
