#pragma once

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_driver.h"
#include "engine/core/routine.h"

namespace kitchen {

class GameScreen;

// Plays a stage that needs nothing but the game screen's next button: waits
// until the button takes clicks, then taps it. The autoplayer also plays a
// stage kind without a driver of its own this way, as a player who skips it.
class NextButtonStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;

    // Taps the next button of the game screen on show once it takes clicks.
    static engine::Routine TapNextButton(AutoplayFinger& finger);
    // The game screen's next button when it is up and takes clicks.
    static bool NextButtonReady();
};

}  // namespace kitchen
