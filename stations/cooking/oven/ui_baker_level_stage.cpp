/*
 * Drives the baking stage's hint and stop message from the strategy's completion event, which
 * SetLevelStage subscribes to.
 */
#include "stations/cooking/oven/ui_baker_level_stage.h"

#include "core/game_screen/game_screen.h"

namespace kitchen {

void UIBakerLevelStage::Awake() {
    EndState(hideTitle.Get());
    BeginState(tapToPlayHideAnimation.Get());
    BeginState(tapToPlayShowAnimation.Get());
}

void UIBakerLevelStage::SetLevelStage(LevelStage* stage) {
    auto* baking = dynamic_cast<BakerLevelStage*>(stage);
    if (!baking) return;
    _cachedBakerLevelStage = baking;
    _cachedBakerRecipeStage = baking->CachedBakerRecipeStage();
    BakerControllerStrategy* strategy = baking->Strategy();
    if (!strategy) return;
    engine::Ref<BakerControllerStrategy> strategyRef(strategy);
    // The reward is copied when the listener is added, so the stage must already be initialized
    // with its recipe; without one the figure is 0.
    const int reward = _cachedBakerRecipeStage ? _cachedBakerRecipeStage->perfectQteReward : 0;
    strategy->OnQuickTimeEventsCompleted().AddListener(
        [this, strategyRef, reward] {
            auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen());
            BakerControllerStrategy* s = strategyRef.Get();
            // Judged by the same function that scores the stop, so message and score follow one
            // set of bounds.
            if (screen && s) switch (JudgeBake(*s->GetReleaseInTimeEvent())) {
                    case QteJudgement::Perfect:
                        screen->ShowPerfectQteMessage(reward);
                        break;
                    case QteJudgement::Correct:
                        screen->ShowCorrectQteMessage();
                        break;
                    case QteJudgement::Miss:
                        screen->ShowFryingPanFailMessage();
                        break;
                }
            // Runs on a tap and on a time-out alike, and also when no message could be shown.
            PlayFromStart(tapToPlayHideAnimation.Get());
        },
        this);
}

}  // namespace kitchen
