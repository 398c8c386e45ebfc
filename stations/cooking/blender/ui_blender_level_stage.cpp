/*
 * Shows the player how the blend was judged: SetLevelStage hooks the controller's completion
 * event, and its handler judges the jug at that moment and picks the matching message on the game
 * screen.
 */
#include "stations/cooking/blender/ui_blender_level_stage.h"

#include "core/game_screen/game_screen.h"

namespace kitchen {

void UIBlenderLevelStage::Awake() {
    EndState(tapToPlayHideAnimation.Get());
}

void UIBlenderLevelStage::SetLevelStage(LevelStage* stage) {
    BeginState(hideTitle.Get());
    auto* blending = dynamic_cast<BlenderLevelStage*>(stage);
    BlenderController* controller = blending ? blending->Controller() : nullptr;
    if (!controller) return;
    // Held as a Ref and resolved when the event fires, so a jug gone by then shows no message.
    engine::Ref<kitchen::Blender> jug(blending->Blender());
    // Read once at binding; with no recipe stage the perfect message carries 0.
    const int reward =
        blending->CachedBlenderRecipeStage() ? blending->CachedBlenderRecipeStage()->perfectQteReward : 0;
    controller->OnBlendComplete().AddListener(
        [this, jug, reward] {
            auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen());
            kitchen::Blender* b = jug.Get();
            if (!screen || !b) return;
            switch (JudgeBlend(*b)) {
                case QteJudgement::Perfect:
                    screen->ShowPerfectQteMessage(reward);
                    break;
                case QteJudgement::Correct:
                    screen->ShowCorrectQteMessage();
                    break;
                case QteJudgement::Miss:
                    screen->ShowFailMessage();
                    break;
            }
        },
        this);
}

}  // namespace kitchen
