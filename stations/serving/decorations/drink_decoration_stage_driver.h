#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// Plays the drink decoration stage through touches: taps the first
// umbrella on the plate and lets it fly onto the glass, which moves the
// level on; when no tap takes, it presses the overlay's next button.
class DrinkDecorationStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

void RegisterDrinkDecorationStageDriver();

}  // namespace kitchen
