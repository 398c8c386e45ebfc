/*
 * Shows the frying stage's hints and turns the hold-to-heat outcome into a message on the game
 * screen. Binding a stage finds the timer through its pan controller's current strategy and
 * subscribes to the outcome.
 */
#include "stations/cooking/frying_pan/ui_frying_pan_level_stage.h"

#include "core/game_screen/game_screen.h"

namespace kitchen {

void UIFryingPanLevelStage::Awake() {
    // Puts both hide animations at their end, so the overlay starts with the title and hint in
    // their hidden pose.
    EndState(hideTitle.Get());
    EndState(tapToPlayHideAnimation.Get());
}

void UIFryingPanLevelStage::SetLevelStage(LevelStage* stage) {
    EndState(hideTitle.Get());
    auto* frying = dynamic_cast<FryingPanLevelStage*>(stage);
    if (!frying) return;
    _cachedStage = frying;
    _cachedRecipeStage = frying->CachedFryingPanRecipeStage();
    // Released before the strategy is checked, so a frying stage without hold-to-heat does not
    // keep reporting the previous stage's outcome.
    _completeSubscription.Dispose();
    kitchen::PanController* controller = frying->PanController();
    auto* heat = controller ? dynamic_cast<PanControllerStrategy5*>(controller->CurrentPanControllerStrategy()) : nullptr;
    if (!heat || !heat->Timer()) return;
    // Read once at binding and captured by value; it is 0 when there is no recipe stage.
    const int reward = _cachedRecipeStage ? _cachedRecipeStage->perfectQteReward : 0;
    _completeSubscription.Set(heat->Timer()
                                  ->CurrentCompleteState()
                                  .Subscribe([this, reward](PanControllerStrategy5Timer::CompleteState state) {
                                      // The screen is looked up when the outcome arrives, and
                                      // without a game screen no message appears. None matches no
                                      // branch.
                                      auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen());
                                      if (!screen) return;
                                      using CompleteState = PanControllerStrategy5Timer::CompleteState;
                                      if (state == CompleteState::CorrectComplete) screen->ShowCorrectQteMessage();
                                      if (state == CompleteState::IncorrectComplete) screen->ShowFryingPanFailMessage();
                                      if (state == CompleteState::PerfectComplete) screen->ShowPerfectQteMessage(reward);
                                  })
                                  .AddTo(this));
}

}  // namespace kitchen
