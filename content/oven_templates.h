#pragma once

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The baking stage: the oven (its body and cavity, the door that opens and
// shuts, its heat, the place a pan bakes at and the point in front where
// pans come and go), and the round dial in the stage's own overlay.
void RegisterOvenTemplates();
// Adds the baking stage's overlay (title and tap hint) to the game screen being built.
void AddOvenStageUI(GameScreen& screen);

}  // namespace kitchen::content
