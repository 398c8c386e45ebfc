/*
 * Plays the blending stage with a simulated finger, in a coroutine that looks at the stage once
 * per frame. It presses while the fill is under the middle of the perfect band and lifts once the
 * fill is there and the hold is long enough to count. Registration ties a factory for this driver
 * to the blender's stage type.
 */
#include "stations/cooking/blender/blender_stage_driver.h"

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/render/screen.h"
#include "stations/cooking/blender/blender_level_stage.h"

namespace kitchen {

namespace {

// Where the finger goes down: the hold's bar, else the middle of the screen.
engine::Vector2 BarPoint(const BlenderLevelStage& stage) {
    // A bar that is missing or inactive in the hierarchy falls through to the screen's centre.
    if (IngameProgressBar* bar = stage.ingameProgressBar.Get())
        if (engine::RectTransform* rect = bar->progressBarRectTransform.Get())
            if (rect->GetGameObject()->ActiveInHierarchy()) return AutoplayFinger::ScreenPointOfUI(*rect);
    return engine::Vector2(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f);
}

}  // namespace

engine::Routine BlenderStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    // A Ref, because the stage can be destroyed while the coroutine is suspended; a stage of
    // another type gives an empty one and the loop is skipped.
    engine::Ref<BlenderLevelStage> stage(dynamic_cast<BlenderLevelStage*>(&stageRef));
    bool judged = false;
    while (stage && stage->CurrentState().Value() == LevelBehaviourState::Started && !judged) {
        BlenderController* controller = stage->Controller();
        Blender* jug = stage->Blender();
        LiquidController* liquid = jug ? jug->LiquidController() : nullptr;
        ReleaseInTimeEvent* event = controller ? controller->GetReleaseInTimeEvent() : nullptr;
        if (!controller || !liquid || !event || !stage->IsPlayable()) break;
        if (event->CurrentState().Value() == ReleaseInTimeEvent::State::CompleteFilling) break;
        // For a perfect band from 0.6 to 0.8 this is 0.7.
        const float target = jug->PerfectSpaceFactor().Lerp(0.5f);
        if (!finger.IsDown()) {
            if (liquid->FillAmount() < target) finger.Press(BarPoint(*stage));
        } else if (liquid->FillAmount() >= target &&
                   event->RelativeProgress().Value() > event->Desc()->minThreshold) {
            // Lifting at or below the minimum share would only pause the motor, since PointerUp
            // completes the hold strictly above it.
            finger.Release();
            judged = true;
        }
        co_await engine::NextFrame{};
    }
    // The loop can end with the finger still down, for instance when the event completes before
    // the target fill is reached.
    if (finger.IsDown()) finger.Release();
}

void RegisterBlenderStageDriver() {
    StageDrivers::Register(LevelStageType::BlenderStage,
                           [] { return std::make_unique<BlenderStageDriver>(); });
}

}  // namespace kitchen
