#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the cutting board as a player would: holds the knife over one
// ingredient after another until the bar is full, presses the stage's next
// button, then drags the knife toward the camera until the board is empty.
class CuttingStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterCuttingStageDriver();

}  // namespace kitchen
