/*
 * Connects the rolling-ball stage to its overlay. SetLevelStage subscribes the bar to the stage's
 * progress and waits for the minimum, which reveals the next button; ShowInternal resets that
 * button and plays the title, bar and hint in. A tap on the button goes through OnSkip to the
 * level's next stage, and HideInternal ends the progress subscription. The minReached flag links
 * these steps and is also what autoplay asks for before tapping.
 */
#include "stations/serving/ice_cream/ui_rotating_ball_level_stage.h"

#include <memory>
#include <typeinfo>

#include "core/game_screen/game_screen.h"
#include "core/level/level.h"
#include "core/sdk/plovix_manager.h"
#include "foundation/input/joystick.h"
#include "stations/serving/ice_cream/rotating_ball_level_stage.h"

namespace kitchen {

namespace {

void JumpToEnd(MTweens::MTweenAnimation* animation) {
    if (animation) animation->SetEndState();
}

// At its end at once, or played forward from its start.
void PlayOrJump(MTweens::MTweenAnimation* animation, bool immediately) {
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForwardFromStart();
}

}  // namespace

// The static cast holds because SetLevelStage stores a stage only after checking its exact type;
// with none stored the result is null.
RotatingBallLevelStage* UIRotatingBallLevelStage::Stage() const {
    return static_cast<RotatingBallLevelStage*>(run_.stage.Get());
}

// Puts the title, bar and hint in their hidden pose without playing anything, so they are out of
// view until the first show.
void UIRotatingBallLevelStage::Awake() {
    JumpToEnd(titleHideAnimation.Get());
    JumpToEnd(hideProgressBar.Get());
    JumpToEnd(tutorialHideAnimation.Get());
}

void UIRotatingBallLevelStage::OnDestroy() {
    run_.progress.Dispose();
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->OnClick().RemoveAllListeners();
}

void UIRotatingBallLevelStage::SetLevelStage(LevelStage* levelStage) {
    // Comparing typeid also turns away classes derived from the stage, which a dynamic_cast would
    // let through.
    if (!levelStage || typeid(*levelStage) != typeid(RotatingBallLevelStage)) return;
    auto* stage = static_cast<RotatingBallLevelStage*>(levelStage);
    run_.stage = stage;
    // The subscription is kept in the slot because its callback uses this object; HideInternal and
    // OnDestroy both dispose it.
    run_.progress.Set(stage->StageProgress().Subscribe([this](const float& value) {
        if (UIProgressBar* bar = progressBar.Get()) bar->UpdateFill(value, false);
    }));
    run_.minReached = false;
    // The flag is set before the button is looked up, so it is right even when no button is
    // assigned.
    stage->OnMinProgressReached().AddListener(
        [this] {
            run_.minReached = true;
            if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->Show(false);
        },
        this);
}

void UIRotatingBallLevelStage::ShowInternal(bool immediately) {
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        next->Hide(true);
        // Clearing first leaves a single OnSkip listener however often the overlay is shown.
        next->OnClick().RemoveAllListeners();
        next->OnClick().AddListener([this] { OnSkip(); }, this);
    }
    JumpToEnd(tutorialHideAnimation.Get());
    PlayOrJump(titleShowAnimation.Get(), immediately);
    PlayOrJump(showProgressBar.Get(), immediately);
    PlayOrJump(tutorialShowAnimation.Get(), immediately);
    GameScreen* screen = CachedGameScreen();
    if (Joystick* joystick = screen ? screen->GetJoystick() : nullptr) {
        // The listener has to know its own id to remove itself, but AddListener returns that id
        // only after the lambda is built. The shared pointer is captured empty-valued and filled
        // by the assignment, so the first touch reads the real id.
        auto id = std::make_shared<engine::ListenerId>();
        *id = joystick->OnPointerDownEvent().AddListener(
            [this, id, joystickRef = engine::Ref<Joystick>(joystick)](const engine::Vector3&) {
                if (Joystick* j = joystickRef.Get()) j->OnPointerDownEvent().RemoveListener(*id);
                if (MTweens::MTweenAnimation* hide = tutorialHideAnimation.Get()) hide->PlayForwardFromStart();
            },
            this);
    }
}

void UIRotatingBallLevelStage::OnSkip() {
    // Listeners go first, so a second tap during the transition cannot start another stage.
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->OnClick().RemoveAllListeners();
    PlovixManager::Instance()->TrackClick(EnumToString(LevelStageType::RotatingBall) + "_skip", "game_screen");
    RotatingBallLevelStage* stage = Stage();
    if (Level* level = stage ? stage->CachedLevel() : nullptr) level->StartNextStage();
}

void UIRotatingBallLevelStage::HideInternal(bool immediately) {
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        next->Hide(immediately);
        next->OnClick().RemoveAllListeners();
    }
    PlayOrJump(titleHideAnimation.Get(), immediately);
    PlayOrJump(hideProgressBar.Get(), immediately);
    run_.progress.Dispose();
    // The flag is cleared before the message, so hiding again does not repeat it; a stage left
    // below the minimum shows none.
    if (run_.minReached) {
        run_.minReached = false;
        if (GameScreen* screen = CachedGameScreen()) screen->ShowSuccessMessage();
    }
}

}  // namespace kitchen
