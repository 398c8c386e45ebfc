/*
 * Ties a dough stage to its overlay: stage progress fills the bar, and an empty bag shows the
 * success message and hides the bar. SetLevelStage connects these sources, while ShowInternal
 * brings the bar in after its own delay.
 */
#include "stations/cooking/dough/ui_dough_level_stage.h"

#include "core/game_screen/game_screen.h"
#include "engine/reactive/rx.h"

namespace kitchen {

void UIDoughLevelStage::Awake() {
    // The hide animations are put at their end, so the bar, title and hint begin as they look once
    // hidden.
    EndState(hideProgressBar.Get());
    EndState(hideTitle.Get());
    EndState(tapToPlayHideAnimation.Get());
}

void UIDoughLevelStage::SetLevelStage(LevelStage* stage) {
    // The bar is emptied before the type check, so it is reset even when the stage is of another
    // kind.
    if (UIProgressBar* bar = progressBar.Get()) bar->UpdateFill(0.0f, true);
    auto* dough = dynamic_cast<DoughLevelStage*>(stage);
    if (!dough) return;
    _cachedDoughLevelStage = dough;
    if (DoughBag* bag = dough->DoughBag())
        bag->OnBecomeEmpty().AddListener(
            [this] {
                if (auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen())) screen->ShowSuccessMessage();
                PlayFromStart(hideProgressBar.Get());
            },
            this);
    _progressSubscription.Set(dough->StageProgress()
                                  .Subscribe([this](float progress) {
                                      if (UIProgressBar* bar = progressBar.Get()) bar->UpdateFill(progress, false);
                                  })
                                  .AddTo(this));
}

void UIDoughLevelStage::ShowInternal(bool immediately) {
    // The delay counts from this call, and the title and hint do not wait for it.
    _showBarTimer.Set(engine::Rx::Timer(showProgressBarDelay)
                          .Subscribe([this] { PlayFromStart(showProgressBar.Get()); })
                          .AddTo(this));
    UITitleHintLevelStage::ShowInternal(immediately);
}

}  // namespace kitchen
