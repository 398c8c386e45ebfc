/*
 * Lets autoplay sit through a vessel stage by waiting until its state leaves Started, and
 * registers that driver for six kinds of stage.
 */
#include "stations/serving/vessels/vessel_stage_driver.h"

#include "core/level/autoplay/stage_drivers.h"
#include "core/level/level_stage.h"

namespace kitchen {

engine::Routine VesselStageDriver::Play(LevelStage& stage, AutoplayFinger& /*finger*/) {
    engine::Ref<LevelStage> watched(&stage);
    // A destroyed stage ends the wait too; otherwise the routine would read through an empty ref.
    const engine::WaitUntil over{[watched] {
        return !watched || watched->CurrentState().Value() != LevelBehaviourState::Started;
    }};
    co_await over;
}

void RegisterVesselStageDriver() {
    for (LevelStageType kind : {LevelStageType::PlateStage, LevelStageType::Bowl, LevelStageType::PiePlate,
                                LevelStageType::WafflePlate, LevelStageType::Glass, LevelStageType::Clean})
        StageDrivers::Register(kind, [] { return std::make_unique<VesselStageDriver>(); });
}

}  // namespace kitchen
