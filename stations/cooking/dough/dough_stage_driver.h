#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the dough stage as a player does: holds the bag over the pie pan
// and pipes round it until the bag is empty and the stage moves on.
class DoughStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterDoughStageDriver();

}  // namespace kitchen
