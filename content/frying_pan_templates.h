#pragma once

#include <string>

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The frying stage: the pan on its rig (the tilting body with its grill,
// the controller with its five strategies and its animator, whose toss
// events carry the toss), the stove, the quick-time events with their
// hints, the timing bars and the heat bar in the stage's own overlay.
inline const std::string kQuickTimeEventsFolder = "FryingPan/Qte/";

void RegisterFryingPanTemplates();
// Adds the frying stage's overlay (title and tap hint) to the game screen being built.
void AddFryingPanStageUI(GameScreen& screen);

}  // namespace kitchen::content
