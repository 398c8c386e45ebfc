#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the fridge as a player would, only through touches: for each
// ordered ingredient in turn it drags the pager to the page of its
// compartment and taps the compartment, until the full amount is sent (the
// stage then ends by itself); when the right ingredients run out first it
// presses the stage's next button. With stopAtShare below 1 it stops sending
// once the mass factor reaches that share and presses the next button.
class FridgeStageDriver : public StageDriver {
public:
    explicit FridgeStageDriver(float stopAtShare = 1.0f) : _stopAtShare(stopAtShare) {}
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;

private:
    float _stopAtShare;
};

void RegisterFridgeStageDriver();

}  // namespace kitchen
