#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the popcorn stage through touches: holds the finger down, strokes
// it down and back up again and again while sweeping across, so the peeler
// runs down the turning cob (the New control loosens only on the way down),
// until the stage ends by itself.
class PopcornStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

// The cooking stage; the serving stage takes no input and is watched.
void RegisterPopcornStageDriver();

}  // namespace kitchen
