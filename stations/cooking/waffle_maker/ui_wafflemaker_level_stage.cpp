#include "stations/cooking/waffle_maker/ui_wafflemaker_level_stage.h"

#include "core/game_screen/game_screen.h"
#include "core/sdk/plovix_manager.h"
#include "engine/reactive/rx.h"

namespace kitchen {

namespace {

void EndState(MTweens::MTweenAnimation* a) {
    if (a) a->SetEndState();
}

void PlayFromStart(MTweens::MTweenAnimation* a) {
    if (a) a->PlayForwardFromStart();
}

}  // namespace

void UIWafflemakerLevelStage::Awake() {
    EndState(hideProgressBar.Get());
    EndState(doughHideTitle.Get());
    EndState(doughTapToPlayHideAnimation.Get());
    EndState(bakeHideTitle.Get());
    EndState(bakeTapToPlayHideAnimation.Get());
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->Hide(true);
}

void UIWafflemakerLevelStage::OnDestroy() {
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->OnClick().RemoveAllListeners();
}

void UIWafflemakerLevelStage::HideNextButton(bool immediately) {
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) {
        next->Hide(immediately);
        next->OnClick().RemoveAllListeners();
    }
}

void UIWafflemakerLevelStage::SetLevelStage(LevelStage* stage) {
    auto* waffle = dynamic_cast<WafflemakerLevelStage*>(stage);
    if (!waffle) return;
    _cachedStage = waffle;
    if (DoughBag* bag = waffle->DoughBag()) {
        bag->OnBecomeEmpty().AddListener(
            [this] {
                if (auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen())) screen->ShowSuccessMessage();
                PlayFromStart(hideProgressBar.Get());
                HideNextButton(false);
            },
            this);
        bag->OnMinProgressReached().AddListener(
            [this] {
                UIAnimatedButtonWrapper* next = nextStageButton.Get();
                if (!next) return;
                next->Show(false);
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
        engine::Rx::Timer(showProgressBarDelay).Subscribe([this] { PlayFromStart(showProgressBar.Get()); }).AddTo(this);
        EndState(doughTapToPlayHideAnimation.Get());
        PlayFromStart(doughTapToPlayShowAnimation.Get());
        auto* screen = dynamic_cast<GameScreen*>(CachedGameScreen());
        if (Joystick* stick = screen ? screen->GetJoystick() : nullptr) {
            stick->OnPointerDownEvent().RemoveListener(_hintListener);
            engine::Ref<Joystick> stickRef(stick);
            _hintListener = stick->OnPointerDownEvent().AddListener(
                [this, stickRef](engine::Vector3) {
                    if (Joystick* s = stickRef.Get()) s->OnPointerDownEvent().RemoveListener(_hintListener);
                    PlayFromStart(doughTapToPlayHideAnimation.Get());
                },
                this);
        }
        PlayFromStart(doughShowTitle.Get());
        break;
    }
    case State::DoughBagFinished: PlayFromStart(doughHideTitle.Get()); break;
    case State::BakeWaffle: PlayFromStart(bakeShowTitle.Get()); break;
    case State::BakeWaffleFinished: PlayFromStart(bakeHideTitle.Get()); break;
    default: break;
    }
}

void UIWafflemakerLevelStage::OnNextClick() {
    if (UIAnimatedButtonWrapper* next = nextStageButton.Get()) next->OnClick().RemoveAllListeners();
    PlovixManager::Instance()->TrackClick("wafflemaker_skip", "game_screen");
    WafflemakerLevelStage* stage = _cachedStage.Get();
    if (DoughBag* bag = stage ? stage->DoughBag() : nullptr) bag->SetEmpty();
}

void UIWafflemakerLevelStage::HideInternal(bool immediately) {
    HideNextButton(immediately);
}

}  // namespace kitchen
