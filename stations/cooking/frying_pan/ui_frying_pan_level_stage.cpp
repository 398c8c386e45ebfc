#include "stations/cooking/frying_pan/ui_frying_pan_level_stage.h"

#include "core/game_screen/game_screen.h"
#include "core/game_screen/stage_ui_hint.h"

namespace kitchen {

using stage_ui::EndState;
using stage_ui::PlayFromStart;

void UIFryingPanLevelStage::Awake() {
    EndState(hideTitle.Get());
    EndState(tapToPlayHideAnimation.Get());
}

void UIFryingPanLevelStage::SetLevelStage(LevelStage* stage) {
    EndState(hideTitle.Get());
    auto* frying = dynamic_cast<FryingPanLevelStage*>(stage);
    if (!frying) return;
    _cachedStage = frying;
    _cachedRecipeStage = frying->CachedFryingPanRecipeStage();
    _completeSubscription.Dispose();
    kitchen::PanController* controller = frying->PanController();
    auto* heat = controller ? dynamic_cast<PanControllerStrategy5*>(controller->CurrentPanControllerStrategy()) : nullptr;
    if (!heat || !heat->Timer()) return;
    const int reward = _cachedRecipeStage ? _cachedRecipeStage->perfectQteReward : 0;
    _completeSubscription.Set(heat->Timer()
                                  ->CurrentCompleteState()
                                  .Subscribe([this, reward](PanControllerStrategy5Timer::CompleteState state) {
                                      auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen());
                                      if (!screen) return;
                                      using CompleteState = PanControllerStrategy5Timer::CompleteState;
                                      if (state == CompleteState::CorrectComplete) screen->ShowCorrectQteMessage();
                                      if (state == CompleteState::IncorrectComplete) screen->ShowFryingPanFailMessage();
                                      if (state == CompleteState::PerfectComplete) screen->ShowPerfectQteMessage(reward);
                                  })
                                  .AddTo(this));
}

void UIFryingPanLevelStage::ShowInternal(bool /*immediately*/) {
    EndState(tapToPlayHideAnimation.Get());
    stage_ui::HideHintAtFirstPress(*this, tapToPlayShowAnimation.Get(), tapToPlayHideAnimation.Get(), _hintListener);
    PlayFromStart(showTitle.Get());
}

void UIFryingPanLevelStage::HideInternal(bool immediately) {
    if (immediately)
        EndState(hideTitle.Get());
    else
        PlayFromStart(hideTitle.Get());
}

}  // namespace kitchen
