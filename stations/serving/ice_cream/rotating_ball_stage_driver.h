#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Rolls the ball with short swipes toward the nearest topping left on the
// tray, and presses the overlay's next button when none can be reached.
// The ice cream stage after it takes no input: the driver only waits.
class RotatingBallStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

// For the rolling-ball and the ice cream stages.
void RegisterIceCreamStageDriver();

}  // namespace kitchen
