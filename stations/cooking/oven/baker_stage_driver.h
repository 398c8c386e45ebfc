#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the baking stage as a player reads the dial: a tap on it once the
// hand stands in the middle of the green zone.
class BakerStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterBakerStageDriver();

}  // namespace kitchen
