/*
 * Drives the waffle stage's titles, hints, bar and next button from what the stage publishes.
 * SetLevelStage hooks the overlay to the dough bag's two events, the stage progress and the stage
 * state; from then on those callbacks do the work. The next button gets its click listener when
 * the bag reports its minimum, and loses it on a click, on hiding and on destruction.
 */
#include "stations/cooking/waffle_maker/ui_wafflemaker_level_stage.h"

#include "core/game_screen/game_screen.h"
#include "core/sdk/plovix_manager.h"
#include "engine/reactive/rx.h"

namespace kitchen {

void UIWafflemakerLevelStage::Awake() {
    // Hide animations are put at their end so that their targets start out hidden without a
    // visible transition.
    SetAnimationEndState(hideProgressBar.Get());
    SetAnimationEndState(doughHideTitle.Get());
    SetAnimationEndState(doughTapToPlayHideAnimation.Get());
    SetAnimationEndState(bakeHideTitle.Get());
    SetAnimationEndState(bakeTapToPlayHideAnimation.Get());
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->Hide(true);
}

void UIWafflemakerLevelStage::OnDestroy() {
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->OnClick().RemoveAllListeners();
}

void UIWafflemakerLevelStage::HideNextButton(bool immediately) {
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        next->Hide(immediately);
        // The listener goes along with the button, so a click during an animated hide no longer
        // reaches OnNextClick.
        next->OnClick().RemoveAllListeners();
    }
}

void UIWafflemakerLevelStage::SetLevelStage(LevelStage* stage) {
    auto* waffle = dynamic_cast<WafflemakerLevelStage*>(stage);
    // A stage of another type, or null, leaves the overlay as it was, with its earlier stage and
    // subscriptions.
    if (!waffle) return;
    _cachedStage = waffle;
    if (DoughBag* bag = waffle->DoughBag()) {
        bag->OnBecomeEmpty().AddListener(
            [this] {
                // The success message needs a GameScreen; under another screen it is skipped, and
                // the bar and button are still hidden.
                if (auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen())) screen->ShowSuccessMessage();
                PlayAnimationFromStart(hideProgressBar.Get());
                HideNextButton(false);
            },
            this);
        bag->OnMinProgressReached().AddListener(
            [this] {
                UIAnimatedButtonWrapper* next = nextStageButton.Get();
                if (!next) return;
                next->Show(false);
                // Clearing first keeps a single listener if the minimum is reported again; two
                // would track one click twice.
                next->OnClick().RemoveAllListeners();
                next->OnClick().AddListener([this] { OnNextClick(); }, this);
            },
            this);
    }
    _progressSubscription.Set(waffle->StageProgress()
                                  .Subscribe([this](float progress) {
                                      if (UIProgressBar* bar = progressBar.Get()) bar->UpdateFill(progress, false);
                                  })
                                  .AddTo(this));
    _stateSubscription.Set(waffle->CurrentWafflemakerLevelStageState()
                               .Subscribe([this](WafflemakerLevelStage::WafflemakerLevelStageState s) { OnState(s); })
                               .AddTo(this));
}

void UIWafflemakerLevelStage::OnState(WafflemakerLevelStage::WafflemakerLevelStageState state) {
    using State = WafflemakerLevelStage::WafflemakerLevelStageState;
    switch (state) {
    case State::DoughBag: {
        // The delayed show is tied to this overlay, so it does not fire on one that has been
        // destroyed.
        engine::Rx::Timer(showProgressBarDelay).Subscribe([this] { PlayAnimationFromStart(showProgressBar.Get()); }).AddTo(this);
        // The hint is put in its hidden pose before the show animation starts, so a repeated entry
        // into this state begins from the same place.
        SetAnimationEndState(doughTapToPlayHideAnimation.Get());
        PlayAnimationFromStart(doughTapToPlayShowAnimation.Get());
        PlayOnFirstPress(doughTapToPlayHideAnimation.Get());
        PlayAnimationFromStart(doughShowTitle.Get());
        break;
    }
    case State::DoughBagFinished: PlayAnimationFromStart(doughHideTitle.Get()); break;
    case State::BakeWaffle: PlayAnimationFromStart(bakeShowTitle.Get()); break;
    case State::BakeWaffleFinished: PlayAnimationFromStart(bakeHideTitle.Get()); break;
    // Other states change nothing on the overlay.
    default: break;
    }
}

void UIWafflemakerLevelStage::OnNextClick() {
    // Unhooked before anything else, so a quick second click neither tracks nor empties the bag
    // again.
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->OnClick().RemoveAllListeners();
    PlovixManager::Instance()->TrackClick("wafflemaker_skip", "game_screen");
    WafflemakerLevelStage* stage = _cachedStage.Get();
    // The button is not hidden here; that is left to the listener on the bag's OnBecomeEmpty and
    // to HideInternal.
    if (DoughBag* bag = stage ? stage->DoughBag() : nullptr) bag->SetEmpty();
}

void UIWafflemakerLevelStage::HideInternal(bool immediately) {
    HideNextButton(immediately);
}

}  // namespace kitchen
