#pragma once

namespace kitchen {
class GameScreen;
}

namespace kitchen::content {

// The passive vessel stages (plate, bowl, pie plate, waffle plate, glass and
// the clean stage), the tableware that the shop's packs link (classic and
// porcelain plates, bowls, pie and waffle plates, trays) and the vessels'
// empty overlays on the game screen.
void RegisterVesselStageTemplates();
// Adds the vessels' overlays to the game screen being built.
void AddVesselStageUIs(GameScreen& screen);

}  // namespace kitchen::content
