#pragma once

#include "core/level/autoplay/stage_driver.h"

namespace kitchen {

// The vessel stages take no input: a player watches the vessel until the
// stage moves on by itself, and so does this driver.
class VesselStageDriver : public StageDriver {
public:
    engine::Routine Play(LevelStage& stage, AutoplayFinger& finger) override;
};

// For the plate, bowl, pie plate, waffle plate, glass and clean stages.
void RegisterVesselStageDriver();

}  // namespace kitchen
