/*
 * Small helpers for stage overlays that tolerate missing parts: a null animation, bar, screen or
 * announcer is passed over.
 */
#include "stations/serving/stage_overlay.h"

#include "core/game_screen/announcer_controller.h"
#include "core/game_screen/game_screen.h"

namespace kitchen::stage_overlay {

void Play(MTweens::MTweenAnimation* animation, bool immediately) {
    if (!animation) return;
    if (immediately)
        animation->SetEndState();
    else
        animation->PlayForwardFromStart();
}

engine::Disposable FollowProgress(LevelStage& stage, const engine::Ref<UIProgressBar>& bar, engine::GameObject* owner) {
    // The callback keeps its own Ref, as the one passed in may be gone when a later value arrives;
    // the bar is looked up again for each value.
    engine::Ref<UIProgressBar> barRef = bar;
    return stage.StageProgress()
        .Subscribe([barRef](const float& value) {
            if (UIProgressBar* b = barRef.Get()) b->UpdateFill(value, false);
        })
        .AddTo(owner);
}

void ShowSuccessAnnouncer(UILevelStage& ui) {
    if (auto* screen = dynamic_cast<GameScreen*>(ui.CachedGameScreen()))
        if (AnnouncerController* announcer = screen->successAnnouncerController.Get()) announcer->ShowAnnouncer();
}

}  // namespace kitchen::stage_overlay
