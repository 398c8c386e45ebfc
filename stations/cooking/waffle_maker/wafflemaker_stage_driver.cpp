/*
 * Drives the waffle stage through the autoplay finger as one routine: wait for the bag, pipe in a
 * spiral, tap next, wait for the stage to leave its started state. The stage can end or vanish
 * during a wait, so it is held by Ref and the piping test is repeated before the steps that depend
 * on it.
 */
#include "stations/cooking/waffle_maker/wafflemaker_stage_driver.h"

#include <functional>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/core/find_objects.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "stations/cooking/dough/dough_bag_piping.h"
#include "stations/cooking/waffle_maker/ui_wafflemaker_level_stage.h"
#include "stations/cooking/waffle_maker/wafflemaker_level_stage.h"

namespace kitchen {

namespace {

using State = WafflemakerLevelStage::WafflemakerLevelStageState;

// The overlay's next button once it takes a press; none before.
engine::Button* ReadyNextButton() {
    // Looked up afresh on every call, so an overlay or button that appears during the piping is
    // still found.
    auto* ui = engine::FindObjectOfType<UIWafflemakerLevelStage>();
    UIAnimatedButtonWrapper* next = ui ? ui->nextStageButton.Get() : nullptr;
    engine::Button* button = next ? next->Button() : nullptr;
    return button && button->IsInteractable() && button->GetGameObject()->ActiveInHierarchy() ? button : nullptr;
}

}  // namespace

engine::Routine WafflemakerStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    engine::Ref<WafflemakerLevelStage> stage(dynamic_cast<WafflemakerLevelStage*>(&stageRef));
    auto piping = [stage] {
        return stage && stage->CurrentState().Value() == LevelBehaviourState::Started &&
               stage->CurrentWafflemakerLevelStageState().Value() == State::DoughBag;
    };
    // The bag takes touches once it is over the iron.
    const engine::WaitUntil ready{[stage, piping] {
        // Leaving the piping state also ends this wait, so a stage that has gone cannot hold the
        // routine; the steps below are then skipped.
        DoughBag* bag = stage ? stage->DoughBag() : nullptr;
        return !piping() || (bag && bag->Mover() && bag->Mover()->IsEnabled());
    }};
    co_await ready;
    Wafflemaker* machine = stage ? stage->Wafflemaker() : nullptr;
    if (piping() && machine && machine->Waffle()) {
        // Named, not temporaries in the awaited call (see the routines' notes).
        std::function<bool()> untilNext = [piping] { return piping() && !ReadyNextButton(); };
        engine::Ref<DoughBag> bag(stage->DoughBag());
        const engine::Vector3 centre = machine->Waffle()->GetTransform()->GetPosition();
        co_await PipeInSpiral(bag, centre, 0.45f, finger, untilNext);
    }
    // The spiral ends either because the button is ready or because piping stopped. Testing again
    // keeps the finger from tapping in the second case.
    if (engine::Button* next = piping() ? ReadyNextButton() : nullptr) {
        const engine::RectTransform* rect = next->GetGameObject()->GetComponent<engine::RectTransform>();
        if (rect) co_await finger.TapUI(*rect);
    }
    // The lid and the bake move the level on.
    const engine::WaitUntil over{
        [stage] { return !stage || stage->CurrentState().Value() != LevelBehaviourState::Started; }};
    // A destroyed stage counts as over too, otherwise the routine would wait forever.
    co_await over;
}

void RegisterWafflemakerStageDriver() {
    StageDrivers::Register(LevelStageType::Wafflemaker, [] { return std::make_unique<WafflemakerStageDriver>(); });
}

}  // namespace kitchen
