/*
 * Declares the overlay shared by the coating stages, with two thin subclasses that differ only in
 * the stage type they report. The animations come in show and hide pairs, and the stage reference
 * and progress subscription are set together in SetLevelStage.
 */
#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_animated_button_wrapper.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/serving/skewer/skewer_thrower_level_stage.h"

namespace kitchen {

// A coating stage's overlay: its title, its progress bar, a hint until the
// first press and the skip button offered from the stage's skip progress.
class UISkewerThrowerLevelStage : public UILevelStage {
public:
    engine::Ref<MTweens::MTweenAnimation> titleShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> titleHideAnimation;
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<MTweens::MTweenAnimation> showProgressBar;
    engine::Ref<MTweens::MTweenAnimation> hideProgressBar;
    engine::Ref<MTweens::MTweenAnimation> tutorialShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tutorialHideAnimation;
    engine::Ref<UIAnimatedButtonWrapper> nextStageButton;
    // Cleared when a stage is bound and set by Skip; it decides whether an animated hide announces
    // success.
    bool isSkipped = false;

    void SetLevelStage(LevelStage* stage) override;
    // Null until SetLevelStage is given a SkewerThrowerLevelStage; other stage types are ignored
    // and leave the old one in place.
    SkewerThrowerLevelStage* Stage() const { return _stage.Get(); }

protected:
    void Awake() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void Skip();

    engine::Ref<SkewerThrowerLevelStage> _stage;
    engine::DisposableSlot _progress;
};

class UISkewerBreadingLevelStage : public UISkewerThrowerLevelStage {
public:
    LevelStageType StageType() const override { return LevelStageType::SkewerBreading; }
};

class UISkewerRoastingLevelStage : public UISkewerThrowerLevelStage {
public:
    LevelStageType StageType() const override { return LevelStageType::SkewerRoasting; }
};

}  // namespace kitchen
