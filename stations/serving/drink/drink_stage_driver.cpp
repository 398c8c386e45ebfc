/*
 * Plays the drink stage by itself, pressing the machine's buttons one after another with the
 * autoplay finger. Play gathers the button colliders first, then holds each while the stage exists
 * and is in its Started state. Leaving that state ends the current hold and the loop, and the
 * finger is still released.
 */
#include "stations/serving/drink/drink_stage_driver.h"

#include <vector>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/core/time.h"
#include "stations/serving/drink/drink_level_stage.h"

namespace kitchen {

namespace {

bool Pouring(const engine::Ref<DrinkLevelStage>& stage) {
    return stage && stage->CurrentState().Value() == LevelBehaviourState::Started;
}

}  // namespace

engine::Routine DrinkStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    engine::Ref<DrinkLevelStage> stage(dynamic_cast<DrinkLevelStage*>(&stageRef));
    DrinkMachine* machine = stage ? stage->DrinkMachine() : nullptr;
    // A stage of another type, or one without a machine, ends the routine before any press.
    if (!machine) co_return;
    std::vector<engine::Ref<engine::Collider>> buttons;
    for (const engine::Ref<DrinkMachinePart>& part : machine->DrinkMachineParts())
        if (DrinkMachinePart* p = part.Get(); p && p->DrinkMachineButton())
            if (engine::Collider* collider = p->DrinkMachineButton()->ButtonCollider()) buttons.emplace_back(collider);
    for (size_t i = 0; i < buttons.size() && Pouring(stage); ++i) {
        engine::Collider* button = buttons[i].Get();
        if (!button) continue;
        finger.Press(AutoplayFinger::ScreenPointOfWorld(button->GetTransform()->GetPosition()));
        // With three buttons the first two are held 1.6 s each; the third has no time limit and
        // waits for the stage to leave Started.
        const bool last = i + 1 == buttons.size();
        // The glass travels to the tap, waits its delay, then pours for a second.
        const double until = engine::Time::TimeSinceStart() + 1.6;
        while (Pouring(stage) && (last || engine::Time::TimeSinceStart() < until)) co_await engine::NextFrame{};
        finger.Release();
        // A frame passes between release and the next press, so the two never fall in the same
        // frame.
        co_await engine::NextFrame{};
    }
}

void RegisterDrinkStageDriver() {
    StageDrivers::Register(LevelStageType::Drink, [] { return std::make_unique<DrinkStageDriver>(); });
}

}  // namespace kitchen
