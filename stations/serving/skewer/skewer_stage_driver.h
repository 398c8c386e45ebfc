#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays a coating stage through touches: holds the finger down and sweeps
// it side to side while slowly raising and lowering it, so the thrower
// circles the spinning skewer from end to end; when the coat stops growing
// with the skip button offered, it taps that button.
class SkewerThrowerStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

// The coating stages; the install and plate stages take no input and are
// watched until they move on.
void RegisterSkewerStageDriver();

}  // namespace kitchen
