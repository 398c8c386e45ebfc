#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Holds each tap's button in turn, a second each so the liquids mix, and
// then the last one until the glass is full.
class DrinkStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterDrinkStageDriver();

}  // namespace kitchen
