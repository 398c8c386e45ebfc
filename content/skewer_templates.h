#pragma once

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The kebab line: the install stage with its skewer and stand, the
// breading and roasting stages with their throwers, the plate stage.
void RegisterSkewerStageTemplates();
// The coating stages' overlays on the game screen.
void AddSkewerStageUIs(GameScreen& screen);

}  // namespace kitchen::content
