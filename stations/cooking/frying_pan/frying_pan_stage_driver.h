#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the frying stage through the touch layer the way a player reads it:
// the gesture each quick-time event asks for, a tap when a swinging bar is
// in its window or the multi-window bar crosses a window, and for the heat
// a finger held while the pan is below the middle of its perfect zone and
// lifted above it.
class FryingPanStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterFryingPanStageDriver();

}  // namespace kitchen
