#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays a decoration stage through touches: picks the first free decoration
// on the plate that does not clash with what the dish holds, with the
// configured gesture, then, for a bottle or a shaker,
// holds the finger down and draws round the dish until the tool has put out
// its minimum (a topping needs only to land), and presses the stage's done
// button once it shows.
class DecorationStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterDecorationStageDriver();

}  // namespace kitchen
