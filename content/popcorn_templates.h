#pragma once

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The popcorn line: the cooking stage with its cob, kernels, peeler and
// pan, and the serving stage with its box.
void RegisterPopcornStageTemplates();
// The cooking stage's overlay on the game screen.
void AddPopcornStageUI(GameScreen& screen);

}  // namespace kitchen::content
