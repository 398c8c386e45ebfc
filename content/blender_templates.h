#pragma once

#include "engine/core/game_object.h"

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The blending stage: the motor base on the table, the jug on it (its glass
// walls, its liquid with the wobble and the trigger, the band markers, the
// swirl's bubbles and the pouring tilt its animator plays), and the hold's
// bar in the stage's own overlay.
void RegisterBlenderTemplates();
// Adds the blending stage's overlay (title and tap hint) to the game screen being built.
void AddBlenderStageUI(GameScreen& screen);

// The look of a vessel's liquid: a unit-high cylinder of the radius drawn
// with the liquid shader under parent, with the wobble that sets its height.
engine::GameObject* AddLiquidLook(engine::GameObject& parent, float radius);

}  // namespace kitchen::content
