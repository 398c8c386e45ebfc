#include "stations/serving/popcorn/ui_popcorn_cooking_level_stage.h"

#include <typeinfo>

#include "core/game_screen/announcer_controller.h"
#include "core/game_screen/game_screen.h"
#include "stations/serving/stage_overlay.h"

namespace kitchen {

void UIPopcornCookingLevelStage::Awake() {
    stage_overlay::EndState(titleHideAnimation.Get());
    stage_overlay::EndState(hideProgressBar.Get());
    stage_overlay::EndState(tutorialHideAnimation.Get());
}

void UIPopcornCookingLevelStage::SetLevelStage(LevelStage* stage) {
    if (!stage || typeid(*stage) != typeid(PopcornCookingLevelStage)) return;
    _progress.Set(stage_overlay::FollowProgress(*stage, progressBar, GetGameObject()));
}

void UIPopcornCookingLevelStage::ShowInternal(bool immediately) {
    stage_overlay::EndState(tutorialHideAnimation.Get());
    stage_overlay::Play(titleShowAnimation.Get(), immediately);
    stage_overlay::Play(showProgressBar.Get(), immediately);
    stage_overlay::Play(tutorialShowAnimation.Get(), immediately);
    stage_overlay::HideHintAtFirstPress(*this, tutorialHideAnimation, _hintListener);
}

void UIPopcornCookingLevelStage::HideInternal(bool immediately) {
    if (immediately) {
        stage_overlay::EndState(titleHideAnimation.Get());
        stage_overlay::EndState(hideProgressBar.Get());
        return;
    }
    stage_overlay::Play(titleHideAnimation.Get(), false);
    stage_overlay::Play(hideProgressBar.Get(), false);
    stage_overlay::ShowSuccessAnnouncer(*this);
}

}  // namespace kitchen
