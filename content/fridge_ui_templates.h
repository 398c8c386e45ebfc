#pragma once

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// Adds the fridge stage's overlay to the game screen being built: the
// recipe ribbon with the mass bar and its coin markers, the pager over the
// fridge (its pages hand taps to the screen's joystick and drags to the
// scroll), the page buttons and toggles, the next button and the tutorial hand.
void AddFridgeStageUI(GameScreen& screen);

}  // namespace kitchen::content
