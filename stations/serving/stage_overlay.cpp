#include "stations/serving/stage_overlay.h"

#include "core/game_screen/announcer_controller.h"
#include "core/game_screen/game_screen.h"

namespace kitchen::stage_overlay {

void EndState(MTweens::MTweenAnimation* animation) {
    if (animation) animation->SetEndState();
}

void Play(MTweens::MTweenAnimation* animation, bool immediately) {
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForwardFromStart();
}

engine::Disposable FollowProgress(LevelStage& stage, const engine::Ref<UIProgressBar>& bar, engine::GameObject* owner) {
    engine::Ref<UIProgressBar> barRef = bar;
    return stage.StageProgress()
        .Subscribe([barRef](const float& value) {
            if (UIProgressBar* b = barRef.Get()) b->UpdateFill(value, false);
        })
        .AddTo(owner);
}

void HideHintAtFirstPress(UILevelStage& ui, const engine::Ref<MTweens::MTweenAnimation>& hide,
                          engine::ListenerId& listener) {
    auto* screen = dynamic_cast<GameScreen*>(ui.CachedGameScreen());
    Joystick* stick = screen ? screen->GetJoystick() : nullptr;
    if (!stick) return;
    stick->OnPointerDownEvent().RemoveListener(listener);
    engine::Ref<Joystick> stickRef(stick);
    engine::Ref<MTweens::MTweenAnimation> hideRef = hide;
    engine::ListenerId* slot = &listener;
    listener = stick->OnPointerDownEvent().AddListener(
        [stickRef, hideRef, slot](engine::Vector3) {
            if (Joystick* s = stickRef.Get()) s->OnPointerDownEvent().RemoveListener(*slot);
            if (MTweens::MTweenAnimation* h = hideRef.Get()) h->PlayForwardFromStart();
        },
        &ui);
}

void ShowSuccessAnnouncer(UILevelStage& ui) {
    if (auto* screen = dynamic_cast<GameScreen*>(ui.CachedGameScreen()))
        if (AnnouncerController* announcer = screen->successAnnouncerController.Get()) announcer->ShowAnnouncer();
}

}  // namespace kitchen::stage_overlay
