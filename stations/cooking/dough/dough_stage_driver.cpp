#include "stations/cooking/dough/dough_stage_driver.h"

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "stations/cooking/dough/dough_bag_piping.h"
#include "stations/cooking/dough/dough_level_stage.h"

namespace kitchen {

engine::Routine DoughStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    engine::Ref<DoughLevelStage> stage(dynamic_cast<DoughLevelStage*>(&stageRef));
    // Named, not temporaries in the awaited call (see the routines' notes).
    std::function<bool()> playing = [stage] {
        return stage && stage->CurrentState().Value() == LevelBehaviourState::Started;
    };
    DoughContainer* pan = stage ? stage->Container() : nullptr;
    engine::Transform* pie = pan ? pan->Pie() : nullptr;
    if (!stage || !stage->DoughBag() || !pie) co_return;
    // Within the pie's rim, clear of the pan's walls.
    engine::Ref<DoughBag> bag(stage->DoughBag());
    const engine::Vector3 centre = pie->GetPosition();
    co_await PipeInSpiral(bag, centre, 0.75f, finger, playing);
}

void RegisterDoughStageDriver() {
    StageDrivers::Register(LevelStageType::Dough, [] { return std::make_unique<DoughStageDriver>(); });
}

}  // namespace kitchen
