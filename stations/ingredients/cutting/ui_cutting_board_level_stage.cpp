/*
 * Binds the cutting stage's progress, state and bonus knife offer to the widgets of its overlay.
 * SetLevelStage stores the stage and subscribes to it; ShowInternal wires the touch hint and the
 * buttons, and reads the stored stage, so the stage has to be set first for the bonus knife to be
 * wired. Entering Cut reveals the bar and feeds it, and entering CleanBoard takes it down again.
 * Subscriptions that may have to end early sit in disposable slots, while one-shot timers are tied
 * to the component.
 */
#include "stations/ingredients/cutting/ui_cutting_board_level_stage.h"

#include <memory>
#include <vector>

#include "core/game_screen/announcer_controller.h"
#include "core/game_screen/game_screen.h"
#include "core/sdk/plovix_manager.h"
#include "engine/reactive/rx.h"
#include "foundation/input/joystick.h"
#include "foundation/utilities/common_utility.h"
#include "stations/ingredients/cutting/cutting_board_level_stage.h"
#include "stations/ingredients/knife/special_knife_controller.h"

namespace kitchen {

using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;

namespace {

void PlayFromStart(MTweens::MTweenAnimation* animation) {
    if (animation) animation->PlayForwardFromStart();
}

void JumpToEnd(MTweens::MTweenAnimation* animation) {
    if (animation) animation->SetEndState();
}

}  // namespace

// The static cast holds because run_.stage is assigned in one place, from a successful
// dynamic_cast. Callers still check for null, as the stage may be unset or gone.
CuttingBoardLevelStage* UICuttingBoardLevelStage::Stage() const {
    return static_cast<CuttingBoardLevelStage*>(run_.stage.Get());
}

// Puts the hide animations in their end state, so the overlay starts hidden without playing
// anything.
void UICuttingBoardLevelStage::Awake() {
    JumpToEnd(hideProgressBar.Get());
    JumpToEnd(hideTitle.Get());
    JumpToEnd(tapToPlayHideAnimation.Get());
}

void UICuttingBoardLevelStage::EndSubscriptions() {
    run_.progress.Dispose();
    run_.state.Dispose();
    run_.delayedShow.Dispose();
    run_.minimumProgress.Dispose();
}

void UICuttingBoardLevelStage::OnDestroy() {
    EndSubscriptions();
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->OnClick().RemoveAllListeners();
    if (UIAnimatedButtonWrapper* special = specialKnifeButton.Get()) special->OnClick().RemoveAllListeners();
}

// The bar is emptied even when the stage turns out to be of another type, in which case nothing
// else changes.
void UICuttingBoardLevelStage::SetLevelStage(LevelStage* levelStage) {
    if (StagedProgressBar* bar = progressBar.Get()) bar->UpdateFill(0.0f, true);
    auto* stage = dynamic_cast<CuttingBoardLevelStage*>(levelStage);
    if (!stage) return;
    std::vector<ProgressBarStage::Data> markers;
    const auto& tiers = stage->CuttingProgressInfos();
    // The last tier is taken as the largest, so tiers must be in ascending order. Factors 0.5, 1
    // and 2 give markers at 0.25, 0.5 and 1; if the last factor is 0, each marker sits at 1.
    const float largest = tiers.empty() ? 0.0f : tiers.back().needCutCountFactor;
    for (const auto& tier : tiers)
        markers.push_back({largest > 0.0f ? tier.needCutCountFactor / largest : 1.0f, tier.coinsReward});
    if (StagedProgressBar* bar = progressBar.Get()) bar->Initialize(markers);
    run_.stage = stage;
    // The subscription is disposed a frame later, so the slot is not emptied from inside the
    // callback it holds.
    run_.minimumProgress.Set(stage->IsMinCuttingProgressReached().Subscribe([this](const bool& reached) {
        if (!reached) return;
        if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->Show(false);
        // Ends itself once the button is out.
        engine::Rx::NextFrame().Subscribe([this] { run_.minimumProgress.Dispose(); }).AddTo(this);
    }));
    run_.progress.Dispose();
    stage->OnCuttingComplete().AddListener(
        [this] {
            // Read when cutting completes, not when subscribing: a press on the next button clears
            // the flag first, and the message then comes with a zero delay.
            const float delay = isProgressBarHideDelayRequired ? successMessageShowDelay : 0.0f;
            engine::Rx::Timer(delay)
                .Subscribe([this] {
                    if (GameScreen* screen = CachedGameScreen()) screen->ShowSuccessMessage();
                })
                .AddTo(this);
        },
        this);
    run_.state.Set(stage->CurrentStageState().Subscribe([this](const State& state) {
        CuttingBoardLevelStage* s = Stage();
        if (!s) return;
        if (state == State::Cut) {
            // Kept in a slot so that OnCleanBoard can cancel it when cutting ends before showDelay
            // has passed; otherwise the bar would appear after it was hidden.
            run_.delayedShow.Set(engine::Rx::Timer(showDelay)
                                     .Subscribe([this] {
                                         PlayFromStart(showProgressBar.Get());
                                         PlayFromStart(showTitle.Get());
                                     })
                                     .AddTo(this));
            // The bar follows the stage's progress from the Cut state on, not from the moment the
            // stage is set.
            run_.progress.Set(s->StageProgress().Subscribe([this](const float& value) {
                if (StagedProgressBar* bar = progressBar.Get()) bar->UpdateFill(value, false);
            }));
        } else if (state == State::CleanBoard) {
            OnCleanBoard();
        }
    }));
}

// The hiding is delayed so the player can see the final fill, unless the next button was pressed.
// The subscriptions end at once, which freezes the bar and keeps the minimum progress from
// bringing the next button back.
void UICuttingBoardLevelStage::OnCleanBoard() {
    const float delay = isProgressBarHideDelayRequired ? hideProgressBarAnimationStartDelay : 0.0f;
    engine::Rx::Timer(delay)
        .Subscribe([this] {
            PlayFromStart(hideProgressBar.Get());
            PlayFromStart(hideTitle.Get());
        })
        .AddTo(this);
    run_.progress.Dispose();
    run_.delayedShow.Dispose();
    run_.minimumProgress.Dispose();
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        // Cleared before hiding, so a press during the hide animation has no effect.
        next->OnClick().RemoveAllListeners();
        next->Hide(false);
    }
    if (UIAnimatedButtonWrapper* special = specialKnifeButton.Get()) special->Hide(false);
}

void UICuttingBoardLevelStage::ShowInternal(bool /*immediately*/) {
    JumpToEnd(tapToPlayHideAnimation.Get());
    PlayFromStart(tapToPlayShowAnimation.Get());
    GameScreen* screen = CachedGameScreen();
    if (Joystick* joystick = screen ? screen->GetJoystick() : nullptr) {
        // The listener has to remove itself, but its ID is known only once AddListener has
        // returned. The shared pointer lets the lambda read the ID that is stored afterwards.
        auto id = std::make_shared<engine::ListenerId>();
        *id = joystick->OnPointerDownEvent().AddListener(
            [this, id, joystickRef = engine::Ref<Joystick>(joystick)](const engine::Vector3&) {
                if (Joystick* j = joystickRef.Get()) j->OnPointerDownEvent().RemoveListener(*id);
                MTweens::MTweenAnimation* hide = tapToPlayHideAnimation.Get();
                if (!hide) {
                    CommonUtility::SetObjectActive(tutorialAnimationRoot.Get(), false);
                    return;
                }
                // Added after the first touch, so the earlier jumps to the end state do not switch
                // the hint off, and before the play call, so the end of this run is not missed.
                auto endId = std::make_shared<engine::ListenerId>();
                *endId = hide->OnSetEndState().AddListener(
                    [this, endId] {
                        if (MTweens::MTweenAnimation* h = tapToPlayHideAnimation.Get())
                            h->OnSetEndState().RemoveListener(*endId);
                        CommonUtility::SetObjectActive(tutorialAnimationRoot.Get(), false);
                    },
                    this);
                hide->PlayForwardFromStart();
            },
            this);
    }
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        // Starts hidden; the minimum progress subscription is what shows it.
        next->Hide(true);
        next->OnClick().AddListener(
            [this] {
                // Makes the button one-shot, so a second press cannot finish the cut state again.
                if (UIAnimatedButtonWrapper* n = nextStageButton.Get()) n->OnClick().RemoveAllListeners();
                PlovixManager::Instance()->TrackClick(kSkipClick, "game_screen");
                // Must precede FinishCutState, because the handlers for completion and board
                // cleaning read this flag to choose their delays.
                isProgressBarHideDelayRequired = false;
                if (CuttingBoardLevelStage* s = Stage()) s->FinishCutState();
            },
            this);
    }
    CuttingBoardLevelStage* stage = Stage();
    SpecialKnifeController* offer = stage ? stage->SpecialKnifeController() : nullptr;
    if (UIAnimatedButtonWrapper* special = specialKnifeButton.Get(); special && offer) {
        engine::Ref<SpecialKnifeController> offerRef(offer);
        // The click just starts the purchase. The button is hidden by the OnPurchase listener
        // below, so a purchase that does not go through leaves it visible.
        special->OnClick().AddListener(
            [offerRef] {
                if (SpecialKnifeController* o = offerRef.Get()) o->TryPurchase(nullptr);
            },
            this);
        // The event's own value is ignored; the offer is asked again whether it can be bought at
        // this moment.
        offer->OnInteractableChanged().AddListener(
            [this, offerRef](bool) {
                SpecialKnifeController* o = offerRef.Get();
                if (o && o->CanPurchase())
                    if (UIAnimatedButtonWrapper* b = specialKnifeButton.Get()) b->Show(false);
            },
            this);
        offer->OnPurchase().AddListener(
            [this, offerRef] {
                if (SpecialKnifeController* o = offerRef.Get()) o->OnPurchase().RemoveAllListeners();
                if (UIAnimatedButtonWrapper* b = specialKnifeButton.Get()) b->Hide(false);
            },
            this);
    }
}

void UICuttingBoardLevelStage::HideInternal(bool immediately) {
    run_.state.Dispose();
    run_.progress.Dispose();
    run_.minimumProgress.Dispose();
    if (UIAnimatedButtonWrapper* special = specialKnifeButton.Get()) {
        // ShowInternal adds a click listener each time it runs, so this one is removed here to
        // keep a later show from stacking a second.
        special->OnClick().RemoveAllListeners();
        special->Hide(immediately);
    }
}

}  // namespace kitchen
