#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "engine/core/event.h"
#include "foundation/tweens/mtween_animation.h"

// What the stage UI plug-ins share around their animations.
namespace kitchen::stage_ui {

inline void EndState(MTweens::MTweenAnimation* a) {
    if (a) a->SetEndState();
}
inline void BeginState(MTweens::MTweenAnimation* a) {
    if (a) a->SetBeginState();
}
inline void PlayFromStart(MTweens::MTweenAnimation* a) {
    if (a) a->PlayForwardFromStart();
}

// Plays the hint's show animation and its hide animation at the first press
// on the game screen's stick; the listener, kept in listener, removes itself.
void HideHintAtFirstPress(UILevelStage& ui, MTweens::MTweenAnimation* show, MTweens::MTweenAnimation* hide,
                          engine::ListenerId& listener);

}  // namespace kitchen::stage_ui
