#include "stations/serving/decorations/drink_decoration_stage_driver.h"

#include "core/game_screen/game_screen.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/stage_drivers.h"
#include "engine/core/find_objects.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "stations/serving/decorations/drink_decoration_level_stage.h"
#include "stations/serving/decorations/ui_decoration_level_stages.h"

namespace kitchen {

namespace {

// The overlay's next button once it can be pressed.
engine::Button* ReadyNextButton() {
    auto* ui = engine::FindObjectOfType<UIDrinkDecorationLevelStage>();
    UIAnimatedButtonWrapper* next = ui ? ui->nextStageButton.Get() : nullptr;
    engine::Button* button = next ? next->Button() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}

}  // namespace

engine::Routine DrinkDecorationStageDriver::Play(LevelStage& stageRef, AutoplayFinger& finger) {
    engine::Ref<DrinkDecorationLevelStage> stage(dynamic_cast<DrinkDecorationLevelStage*>(&stageRef));
    if (!stage) co_return;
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
        float waited = 0.0f;
        const engine::WaitUntil picked{[&] {
            waited += engine::Time::DeltaTime();
            return !playing() || stage->SelectedDecoration() || waited > 1.0f;
        }};
        co_await picked;
    }
    // The flight's landing moves the level on; with no pick, the next button does.
    if (!stage || stage->SelectedDecoration()) co_return;
    const engine::WaitUntil ready{[&] { return !playing() || ReadyNextButton() != nullptr; }};
    co_await ready;
    if (engine::Button* button = ReadyNextButton())
        if (auto* rect = button->GetGameObject()->GetComponent<engine::RectTransform>()) co_await finger.TapUI(*rect);
}

void RegisterDrinkDecorationStageDriver() {
    StageDrivers::Register(LevelStageType::DrinkDecoration, [] { return std::make_unique<DrinkDecorationStageDriver>(); });
}

}  // namespace kitchen
