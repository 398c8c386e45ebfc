/*
 * Finds the game screen's next button afresh at every check, waits until it takes clicks and taps
 * it through the autoplayer's finger. Play does only this and ignores its stage.
 */
#include "core/game_screen/next_button_stage_driver.h"

#include "core/game_screen/game_screen.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace kitchen {

namespace {

// Null when the screen, the wrapper or the button is missing, or when the button does not take
// clicks; callers need no further checks.
engine::Button* ReadyNextButton() {
    GameScreen* screen = engine::FindObjectOfType<GameScreen>();
    UIAnimatedButtonWrapper* next = screen ? screen->nextButton.Get() : nullptr;
    engine::Button* button = next ? next->Button() : nullptr;
    if (!button || !button->IsInteractable()) return nullptr;
    return button;
}

}  // namespace

bool NextButtonStageDriver::NextButtonReady() { return ReadyNextButton() != nullptr; }

engine::Routine NextButtonStageDriver::Play(LevelStage& /*stage*/, AutoplayFinger& finger) {
    co_await TapNextButton(finger);
}

engine::Routine NextButtonStageDriver::TapNextButton(AutoplayFinger& finger) {
    const engine::WaitUntil wait1{[] { return NextButtonReady(); }};
    co_await wait1;
    // Looked up again because the wait yields no button; if none is ready now, the routine ends
    // without a tap.
    if (engine::Button* button = ReadyNextButton())
        if (auto* rect = button->GetGameObject()->GetComponent<engine::RectTransform>()) co_await finger.TapUI(*rect);
}

}  // namespace kitchen
