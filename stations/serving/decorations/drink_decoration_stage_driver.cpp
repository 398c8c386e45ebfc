/*
 * Autoplays the drink stage by tapping the first decoration's plate object, up to three times,
 * until the stage reports a selection. A selection ends the routine, since the flight itself moves
 * the level on. Without one, it waits for a next button and taps it. The stage may stop or vanish
 * during a wait, so its state is tested again before it is used.
 */
#include "stations/serving/decorations/drink_decoration_stage_driver.h"

#include "core/game_screen/next_button_stage_driver.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/core/find_objects.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "stations/serving/decorations/drink_decoration_level_stage.h"
#include "stations/serving/decorations/ui_decoration_level_stages.h"

namespace kitchen {

engine::Routine DrinkDecorationStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    engine::Ref<DrinkDecorationLevelStage> stage(dynamic_cast<DrinkDecorationLevelStage*>(&stageRef));
    if (!stage) co_return;
    // Captures its own Ref, so it turns false when the stage is destroyed as well as when it
    // leaves Started. Testing it first is what makes the later stage-> calls valid.
    std::function<bool()> playing = [stage] {
        return stage && stage->CurrentState().Value() == LevelBehaviourState::Started;
    };
    for (int attempt = 0; attempt < 3 && playing() && !stage->SelectedDecoration(); ++attempt) {
        const std::vector<BaseDecoration*> decorations = stage->Decorations();
        IDecorationPlateObject* object = decorations.empty() ? nullptr : decorations.front()->DecorationPlateObject();
        engine::Transform* t = object ? object->Transform() : nullptr;
        if (!t) break;
        // The umbrella's middle, over the plate's board.
        co_await finger.Tap(AutoplayFinger::ScreenPointOfWorld(t->GetPosition() + engine::Vector3(0.0f, 0.3f, 0.0f)));
        // Restarts for each attempt. With steady frames of 0.25 s the fourth check reaches exactly
        // 1.0 and still waits; the fifth, at 1.25, gives up and allows another tap.
        float waited = 0.0f;
        const engine::WaitUntil picked{[&] {
            waited += engine::Time::DeltaTime();
            return !playing() || stage->SelectedDecoration() || waited > 1.0f;
        }};
        co_await picked;
    }
    // The flight's landing moves the level on; with no pick, a next button
    // does: the overlay's own, or in the first decoration (where the overlay
    // shows none for a drink) the game screen's.
    if (!stage || stage->SelectedDecoration()) co_return;
    auto* ui = engine::FindObjectOfType<UIDrinkDecorationLevelStage>();
    const engine::Ref<UIAnimatedButtonWrapper> own(ui ? ui->nextStageButton.Get() : nullptr);
    const engine::WaitUntil ready{[&] {
        return !playing() || AutoplayFinger::Ready(own.Get()) || NextButtonStageDriver::NextButtonReady();
    }};
    co_await ready;
    if (!playing()) co_return;
    // The overlay's own button wins when both are ready.
    if (AutoplayFinger::Ready(own.Get())) {
        if (auto* rect = own->Button()->GetGameObject()->GetComponent<engine::RectTransform>()) co_await finger.TapUI(*rect);
    } else {
        co_await NextButtonStageDriver::TapNextButton(finger);
    }
}

void RegisterDrinkDecorationStageDriver() {
    StageDrivers::Register(LevelStageType::DrinkDecoration, [] { return std::make_unique<DrinkDecorationStageDriver>(); });
}

}  // namespace kitchen
