#pragma once

#include "engine/core/routine.h"

namespace kitchen {

class AutoplayFinger;
class LevelStage;

// Plays one kind of stage as a player would, only through the finger's
// touches. The runner starts Play once the stage is its level's current stage
// and has reached Started, and stops it when the stage leaves Started. Play
// ends once it has asked for the stage to end (the stage's next button, or
// the gesture the stage counts). A driver keeps no raw pointer across frames.
class StageDriver {
public:
    virtual ~StageDriver() = default;
    virtual engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) = 0;
};

}  // namespace kitchen
