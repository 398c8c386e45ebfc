/*
 * Follows one coating stage on screen. SetLevelStage binds the progress bar and listens for the
 * stage's minimum progress, which reveals the skip button. ShowInternal resets that button and
 * plays the opening animations, Skip moves the level on, and HideInternal closes the overlay.
 */
#include "stations/serving/skewer/ui_skewer_thrower_level_stage.h"

#include "core/game/game_manager.h"
#include "core/level/level.h"
#include "core/game/i_restaurant.h"
#include "core/sdk/plovix_manager.h"
#include "stations/serving/stage_overlay.h"

namespace kitchen {


void UISkewerThrowerLevelStage::Awake() {
    SetAnimationEndState(titleHideAnimation.Get());
    SetAnimationEndState(hideProgressBar.Get());
    SetAnimationEndState(tutorialHideAnimation.Get());
}

void UISkewerThrowerLevelStage::SetLevelStage(LevelStage* stage) {
    auto* thrower = dynamic_cast<SkewerThrowerLevelStage*>(stage);
    if (!thrower) return;
    _stage = thrower;
    _progress.Set(stage_overlay::FollowProgress(*thrower, progressBar, GetGameObject()));
    isSkipped = false;
    thrower->OnMinProgressReached.AddListener(
        [this] {
            if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->Show(false);
        },
        this);
}

void UISkewerThrowerLevelStage::ShowInternal(bool immediately) {
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        next->Hide(true);
        // Clearing first keeps a repeated show from stacking a second Skip on the button.
        next->OnClick().RemoveAllListeners();
        next->OnClick().AddListener([this] { Skip(); }, this);
    }
    SetAnimationEndState(tutorialHideAnimation.Get());
    stage_overlay::Play(titleShowAnimation.Get(), immediately);
    stage_overlay::Play(showProgressBar.Get(), immediately);
    stage_overlay::Play(tutorialShowAnimation.Get(), immediately);
    PlayOnFirstPress(tutorialHideAnimation.Get());
}

void UISkewerThrowerLevelStage::Skip() {
    // The listeners go first so a second click cannot advance the level twice, and isSkipped is
    // set before the level moves on because HideInternal reads it.
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->OnClick().RemoveAllListeners();
    isSkipped = true;
    PlovixManager::Instance()->TrackClick(EnumToString(StageType()) + "_skip", "game_screen");
    IRestaurant* restaurant = GameManager::Instance()->CurrentRestaurant();
    engine::ReactiveProperty<Level*>* current = restaurant ? restaurant->CurrentLevel() : nullptr;
    Level* level = current ? current->Value() : nullptr;
    // Falls back to the level cached by the stage itself when the restaurant gives none.
    if (!level)
        if (SkewerThrowerLevelStage* stage = _stage.Get()) level = stage->CachedLevel();
    if (level) level->StartNextStage();
}

void UISkewerThrowerLevelStage::HideInternal(bool immediately) {
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        next->Hide(immediately);
        next->OnClick().RemoveAllListeners();
    }
    if (immediately) {
        SetAnimationEndState(titleHideAnimation.Get());
        SetAnimationEndState(hideProgressBar.Get());
        return;
    }
    stage_overlay::Play(titleHideAnimation.Get(), false);
    stage_overlay::Play(hideProgressBar.Get(), false);
    // Success is announced after an animated hide of a stage that was not skipped; the immediate
    // path has already returned.
    if (!isSkipped) stage_overlay::ShowSuccessAnnouncer(*this);
}

}  // namespace kitchen
