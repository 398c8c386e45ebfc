/*
 * Runs the overlay of a decoration stage: title, tutorial hints, premium offer, return buttons and
 * the button to the next stage. Awake picks the desk, SetLevelStage binds a stage to it,
 * ShowInternal attaches the listeners and HideInternal takes most of them off again. SetLevelStage
 * should come before ShowInternal, which attaches the stage's listeners only when a stage is
 * bound. The hint state goes from None to Tap in the tutorial, to Swipe on the first pick and back
 * to None on the first use.
 */
#include "stations/serving/decorations/ui_decoration_level_stage.h"

#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "core/level/level.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/reactive/rx.h"

namespace kitchen {

namespace {

constexpr const char* kPremiumPlace = "ad_rewarded_collect_premium_decoration";
// Up to this level number (counted from 0) the swipe hint follows a pick.
constexpr int kLastSwipeHintLevel = 2;

void BeginState(MTweens::MTweenAnimation* a) {
    if (a) a->SetBeginState();
}

void ShowOrJump(MTweens::MTweenAnimation* a, bool immediately) {
    if (!a) return;
    if (immediately)
        a->SetEndState();
    else
        a->PlayForwardFromStart();
}

int LevelNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }

// A vector of derived pointers doesn't convert to a vector of base pointers, so the range
// constructor converts them one by one.
std::vector<IFoodDecoration*> AsFoodDecorations(const std::vector<BaseDecoration*>& decorations) {
    return std::vector<IFoodDecoration*>(decorations.begin(), decorations.end());
}

}  // namespace

// Read from the stored statistics; it turns false once HideInternal has run with a stage bound.
bool UIDecorationLevelStage::IsTutorial() { return !StatisticsManager::Instance()->WasDecorationTutorialShown().Value(); }

void UIDecorationLevelStage::Awake() {
    BeginState(titleHideAnimation.Get());
    BeginState(titleShowAnimation.Get());
    BeginState(swipeTutorialHideAnimation.Get());
    BeginState(swipeTutorialShowAnimation.Get());
    if (decorationDesks.empty()) return;
    const DecorationDeskType configured = GameSettings::Instance()->decorationDeskType;
    UIDecorationDesk* current = nullptr;
    for (const auto& d : decorationDesks)
        if (UIDecorationDesk* desk = d.Get(); desk && desk->DeskType() == configured) {
            current = desk;
            break;
        }
    // No desk has the configured type, so the first one of type ThreeDefaultOnePremium stands in.
    // If that is missing too, every desk is switched off and the current one stays null, which the
    // other methods check for.
    if (!current)
        for (const auto& d : decorationDesks)
            if (UIDecorationDesk* desk = d.Get(); desk && desk->DeskType() == DecorationDeskType::ThreeDefaultOnePremium) {
                current = desk;
                break;
            }
    for (const auto& d : decorationDesks)
        if (UIDecorationDesk* desk = d.Get()) desk->GetGameObject()->SetActive(desk == current);
    currentDecorationDesk_ = current;
    // The premium button starts hidden; the plate's show brings it up if there is something to
    // offer.
    if (UIAnimatedButtonWrapper* premium = current ? current->PremiumDecorationButton() : nullptr) premium->Hide(true);
}

void UIDecorationLevelStage::SetLevelStage(LevelStage* stage) {
    auto* decoration = dynamic_cast<DecorationLevelStage*>(stage);
    // A stage of another type or decoration kind is ignored, and the stage bound before stays
    // bound.
    if (!decoration || decoration->DecorationKind() != DecorationKind()) return;
    cachedDecorationLevelStage_ = decoration;
    UIDecorationDesk* desk = currentDecorationDesk_.Get();
    if (UIAnimatedButtonWrapper* premium = desk ? desk->PremiumDecorationButton() : nullptr) {
        // The callbacks hold Refs and look them up again when they fire, because the stage or the
        // button may be destroyed before then.
        engine::Ref<DecorationLevelStage> stageRef(decoration);
        engine::Ref<UIAnimatedButtonWrapper> premiumRef(premium);
        decoration->OnPlateShow().Add(
            [stageRef, premiumRef] {
                DecorationLevelStage* s = stageRef.Get();
                UIAnimatedButtonWrapper* button = premiumRef.Get();
                if (!s || !button || !s->IsNonPurchasedPremiumDecorationExist()) return;
                button->Show(false);
                // Cleared before adding, so a plate shown twice still leaves one purchase per
                // click.
                button->OnClick().RemoveAllListeners();
                button->OnClick().AddListener(
                    [stageRef] {
                        if (DecorationLevelStage* st = stageRef.Get()) st->TryPurchasePremiumDecoration();
                        PlovixManager::Instance()->TrackClick("get_rewarded_decoration", "game_screen");
                    },
                    button);
                PlovixManager* plovix = PlovixManager::Instance();
                plovix->TrackEvent("slot_on_screen", "get_premium_decoration",
                                   plovix->IsRewardedAvailable(kPremiumPlace) ? "available" : "unavailable");
            },
            this);
        decoration->OnPremiumDecorationPurchased().Add(
            [stageRef, premiumRef] {
                DecorationLevelStage* s = stageRef.Get();
                UIAnimatedButtonWrapper* button = premiumRef.Get();
                // The offer stays up while another premium decoration is still to be had, and goes
                // with the last one.
                if (!s || !button || s->IsNonPurchasedPremiumDecorationExist()) return;
                button->Hide(false);
                button->OnClick().RemoveAllListeners();
            },
            this);
    }
    if (desk) {
        desk->CreateReturnButtons(AsFoodDecorations(decoration->Decorations()));
        // New buttons are activated as they are made, so they are hidden at once here; each
        // returns when its decoration starts.
        desk->HideReturnButtons(true, false);
    }
}

void UIDecorationLevelStage::ShowInternal(bool immediately) {
    ShowOrJump(titleShowAnimation.Get(), immediately);
    currentTutorialState_ = TutorialState::None;
    UIDecorationDesk* desk = currentDecorationDesk_.Get();
    // Read once, so the tap hint and the next button's timer below follow the same answer.
    const bool tutorial = IsTutorial();
    if (tutorial) {
        if (desk) desk->ShowTapTutorial(immediately);
        currentTutorialState_ = TutorialState::Tap;
    }
    if (DecorationLevelStage* stage = cachedDecorationLevelStage_.Get()) {
        // Old listeners come off before new ones go on, so showing twice without a hide between
        // doesn't run the handlers twice.
        stage->OnDecorationSelected().Remove(selectedListener_);
        stage->OnDecorationUsed().Remove(usedListener_);
        stage->OnDecorationStarted().Remove(startedListener_);
        stage->OnDecorationFinishing().Remove(finishingListener_);
        selectedListener_ = stage->OnDecorationSelected().Add([this] { OnDecorationSelected(); }, this);
        usedListener_ = stage->OnDecorationUsed().Add([this] { OnDecorationUsed(); }, this);
        startedListener_ = stage->OnDecorationStarted().Add(
            [this](IFoodDecoration* d) {
                if (UIDecorationDesk* current = currentDecorationDesk_.Get(); current && !isHidden_)
                    current->ShowReturnButton(d);
            },
            this);
        engine::Ref<DecorationLevelStage> stageRef(stage);
        finishingListener_ = stage->OnDecorationFinishing().Add(
            [this, stageRef](IFoodDecoration* d) {
                // HideInternal leaves this listener on, so a decoration that finishes after the
                // overlay is hidden still has its return button hidden. That late call also takes
                // the listener off the stage.
                if (isHidden_)
                    if (DecorationLevelStage* s = stageRef.Get()) s->OnDecorationFinishing().Remove(finishingListener_);
                if (UIDecorationDesk* current = currentDecorationDesk_.Get()) current->HideReturnButton(d);
            },
            this);
    }
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        next->Hide(true);
        next->OnClick().RemoveAllListeners();
        next->OnClick().AddListener([this] { OnSkip(); }, this);
        // Outside the tutorial the next button appears after a delay. In the tutorial no timer is
        // started, and OnDecorationUsed shows the button on the first use instead.
        if (!tutorial && isNextStageButtonAutoShowAvailable) {
            engine::Ref<UIAnimatedButtonWrapper> nextRef(next);
            nextStageButtonDisposable_.Set(engine::Rx::Timer(nextStageButtonShowDelay)
                                               .Subscribe([nextRef] {
                                                   if (UIAnimatedButtonWrapper* b = nextRef.Get()) b->Show(false);
                                               })
                                               .AddTo(this));
        }
    }
    // This signal is static and shared by the return buttons, so the old listener is removed here
    // and again on hide; otherwise a hidden overlay would go on stopping its stage's decoration.
    FoodDecorationReturnButton::OnClick().Remove(returnListener_);
    returnListener_ = FoodDecorationReturnButton::OnClick().Add(
        [this](FoodDecorationReturnButton*) {
            if (DecorationLevelStage* stage = cachedDecorationLevelStage_.Get()) stage->TryStopCurrentDecoration();
        },
        this);
    isHidden_ = false;
}

void UIDecorationLevelStage::HideInternal(bool immediately) {
    ShowOrJump(titleHideAnimation.Get(), immediately);
    UIDecorationDesk* desk = currentDecorationDesk_.Get();
    // The state tells which hint is up, so only that one is hidden; with None neither animation is
    // touched.
    if (currentTutorialState_ == TutorialState::Swipe)
        UIDecorationDesk::HideHint(swipeTutorialShowAnimation.Get(), swipeTutorialHideAnimation.Get(), immediately);
    else if (currentTutorialState_ == TutorialState::Tap && desk)
        desk->HideTapTutorial(immediately);
    if (DecorationLevelStage* stage = cachedDecorationLevelStage_.Get()) {
        stage->OnDecorationSelected().Remove(selectedListener_);
        stage->OnDecorationUsed().Remove(usedListener_);
        stage->OnDecorationStarted().Remove(startedListener_);
        // Hiding with a bound stage ends the tutorial for good, whether or not a decoration was
        // used.
        StatisticsManager::Instance()->WasDecorationTutorialShown() = true;
    }
    // A timer still running would bring the next button up on the hidden overlay, so it is
    // disposed before the button is hidden.
    nextStageButtonDisposable_.Dispose();
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        next->Hide(immediately);
        next->OnClick().RemoveAllListeners();
    }
    if (UIAnimatedButtonWrapper* premium = desk ? desk->PremiumDecorationButton() : nullptr) {
        premium->Hide(immediately);
        premium->OnClick().RemoveAllListeners();
    }
    FoodDecorationReturnButton::OnClick().Remove(returnListener_);
    returnListener_ = {};
    isHidden_ = true;
}

void UIDecorationLevelStage::OnSkip() {
    // The listener goes before the stage changes, so a second tap can't skip another stage.
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->OnClick().RemoveAllListeners();
    PlovixManager::Instance()->TrackClick(EnumToString(StageType()) + "_skip", "game_screen");
    // The director's level: a stage this overlay shows for may have bound none
    // (the drink's umbrella stage does not).
    IRestaurant* restaurant = GameManager::Instance()->CurrentRestaurant();
    engine::ReactiveProperty<Level*>* current = restaurant ? restaurant->CurrentLevel() : nullptr;
    Level* level = current ? current->Value() : nullptr;
    // The bound stage's level is only a fallback, for when there is no restaurant or it has no
    // current level.
    if (!level)
        if (DecorationLevelStage* stage = cachedDecorationLevelStage_.Get()) level = stage->CachedLevel();
    if (level) level->StartNextStage();
}

void UIDecorationLevelStage::OnDecorationSelected() {
    // Taken off on the first call, so only the first pick after a show moves the hints on.
    if (DecorationLevelStage* stage = cachedDecorationLevelStage_.Get()) stage->OnDecorationSelected().Remove(selectedListener_);
    if (currentTutorialState_ == TutorialState::Tap)
        if (UIDecorationDesk* desk = currentDecorationDesk_.Get()) desk->HideTapTutorial(false);
    // The limit is inclusive: level number 2 still gets the swipe hint, 3 doesn't.
    if (LevelNumber() <= kLastSwipeHintLevel)
        if (MTweens::MTweenAnimation* show = swipeTutorialShowAnimation.Get()) show->PlayForwardFromStart();
    // Set on higher levels too, where no hint was played; OnDecorationUsed checks the level number
    // again before it hides one.
    currentTutorialState_ = TutorialState::Swipe;
}

void UIDecorationLevelStage::OnDecorationUsed() {
    // Likewise handled once per show: the first use brings the tutorial's next button and ends the
    // swipe hint.
    if (DecorationLevelStage* stage = cachedDecorationLevelStage_.Get()) stage->OnDecorationUsed().Remove(usedListener_);
    if (IsTutorial() && isNextStageButtonAutoShowAvailable)
        if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->Show(false);
    if (currentTutorialState_ == TutorialState::Swipe && LevelNumber() <= kLastSwipeHintLevel)
        UIDecorationDesk::HideHint(swipeTutorialShowAnimation.Get(), swipeTutorialHideAnimation.Get(), false);
    currentTutorialState_ = TutorialState::None;
}

}  // namespace kitchen
