/*
 * Drives the cooking stage's overlay by playing its show and hide animations and feeding the
 * progress bar from the stage. Awake puts the parts in their hidden state, so that ShowInternal
 * has something to reveal.
 */
#include "stations/serving/popcorn/ui_popcorn_cooking_level_stage.h"

#include <typeinfo>

#include "core/game_screen/announcer_controller.h"
#include "core/game_screen/game_screen.h"
#include "stations/serving/stage_overlay.h"

namespace kitchen {

void UIPopcornCookingLevelStage::Awake() {
    SetAnimationEndState(titleHideAnimation.Get());
    SetAnimationEndState(hideProgressBar.Get());
    SetAnimationEndState(tutorialHideAnimation.Get());
}

void UIPopcornCookingLevelStage::SetLevelStage(LevelStage* stage) {
    // The type must match exactly, so a class derived from the cooking stage is turned away too.
    if (!stage || typeid(*stage) != typeid(PopcornCookingLevelStage)) return;
    _progress.Set(stage_overlay::FollowProgress(*stage, progressBar, GetGameObject()));
}

void UIPopcornCookingLevelStage::ShowInternal(bool immediately) {
    // Resets the hint, which an earlier press may have left partly hidden.
    SetAnimationEndState(tutorialHideAnimation.Get());
    stage_overlay::Play(titleShowAnimation.Get(), immediately);
    stage_overlay::Play(showProgressBar.Get(), immediately);
    stage_overlay::Play(tutorialShowAnimation.Get(), immediately);
    PlayOnFirstPress(tutorialHideAnimation.Get());
}

void UIPopcornCookingLevelStage::HideInternal(bool immediately) {
    // An immediate hide jumps to the end states and skips the success announcer.
    if (immediately) {
        SetAnimationEndState(titleHideAnimation.Get());
        SetAnimationEndState(hideProgressBar.Get());
        return;
    }
    stage_overlay::Play(titleHideAnimation.Get(), false);
    stage_overlay::Play(hideProgressBar.Get(), false);
    stage_overlay::ShowSuccessAnnouncer(*this);
}

}  // namespace kitchen
