#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the blending stage as a player reads the jug: a finger held on the
// hold's bar until the liquid reaches the middle of the perfect band, then
// lifted.
class BlenderStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterBlenderStageDriver();

}  // namespace kitchen
