#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the waffle stage as a player does: pipes batter over the waffle
// until the overlay's next button comes, presses it, and waits through the
// lid and the bake, which move the level on.
class WafflemakerStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterWafflemakerStageDriver();

}  // namespace kitchen
