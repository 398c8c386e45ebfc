#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "core/level/level_stage.h"
#include "engine/core/event.h"
#include "engine/reactive/disposable.h"
#include "foundation/tweens/mtween_animation.h"
#include "foundation/ui/widgets/ui_progress_bar.h"

namespace kitchen::stage_overlay {

// What the progress overlays of the serving stations share.
// Plays from the start, or jumps to the end when immediately.
void Play(MTweens::MTweenAnimation* animation, bool immediately);
// The bar follows the stage's progress, animated; ends with owner.
engine::Disposable FollowProgress(LevelStage& stage, const engine::Ref<UIProgressBar>& bar, engine::GameObject* owner);
void ShowSuccessAnnouncer(UILevelStage& ui);

}  // namespace kitchen::stage_overlay
