/*
 * Plays the bake for autoplay by polling the event's progress once a frame and tapping the dial a
 * single time, with RegisterBakerStageDriver supplying the factory for this stage type.
 */
#include "stations/cooking/oven/baker_stage_driver.h"

#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "stations/cooking/oven/baker_level_stage.h"

namespace kitchen {

namespace {

// Falls back to the screen's centre when the dial is missing, has no RectTransform or is inactive,
// so a 1080 by 1920 screen gives (540, 960).
engine::Vector2 DialPoint(const BakerLevelStage& stage) {
    if (IngameRoundProgressBar* dial = stage.ingameProgressBar.Get())
        if (auto* rect = dial->GetGameObject()->GetComponent<engine::RectTransform>())
            if (dial->GetGameObject()->ActiveInHierarchy()) return AutoplayFinger::ScreenPointOfUI(*rect);
    return engine::Vector2(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.5f);
}

}  // namespace

engine::Routine BakerStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    engine::Ref<BakerLevelStage> stage(dynamic_cast<BakerLevelStage*>(&stageRef));
    while (stage && stage->CurrentState().Value() == LevelBehaviourState::Started) {
        BakerControllerStrategy* strategy = stage->Strategy();
        ReleaseInTimeEvent* event = strategy ? strategy->GetReleaseInTimeEvent() : nullptr;
        if (!stage->IsPlayable() || !event || !event->Desc()) break;
        if (event->CurrentState().Value() == ReleaseInTimeEvent::State::CompleteFilling) break;
        // The dial draws the zones at their plain bounds and turns its hand
        // by the curved progress: aim at the green zone's middle.
        const float target =
            0.5f * (event->RelativePerfectTimeDelay() + event->RelativePerfectTimeDuration());
        // Reaching the middle is not enough: the plain progress must also exceed minThreshold, or
        // the tap would not complete the bake. Bounds of 0.5 and 0.7 give a target of 0.6, yet
        // with minThreshold at 0.65 and a linear curve the tap waits until past 0.65.
        if (strategy->IsInteracted() && event->RelativeCurvedProgress().Value() >= target &&
            event->RelativeProgress().Value() > event->Desc()->minThreshold) {
            co_await finger.Tap(DialPoint(*stage));
            break;
        }
        co_await engine::NextFrame{};
    }
    if (finger.IsDown()) finger.Release();
}

void RegisterBakerStageDriver() {
    StageDrivers::Register(LevelStageType::Baker, [] { return std::make_unique<BakerStageDriver>(); });
}

}  // namespace kitchen
