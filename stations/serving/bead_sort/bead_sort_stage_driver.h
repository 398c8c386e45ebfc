#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the bead sort through the touch layer: picks a destination still
// short of beads, taps its colour button when the bottle has another
// colour, holds the bottle down over loose beads of that colour and lets
// go over their container, until the board reports.
class BeadSortStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterBeadSortStageDriver();

}  // namespace kitchen
