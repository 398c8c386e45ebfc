#pragma once

#include "core/game_screen/ui_level_stage.h"

namespace kitchen {

// The tap-to-play hint of a drag-objects stage: shown with the stage, gone
// at the first press of the game screen's joystick.
class UIDragObjectsLevelStage : public UILevelStage {
public:
    engine::Ref<MTweens::MTweenAnimation> tapToPlayButtonShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayButtonHideAnimation;

    LevelStageType StageType() const override { return LevelStageType::DragObjects; }
    void SetLevelStage(LevelStage* /*stage*/) override {}

protected:
    void Awake() override;
    void ShowInternal(bool immediately) override;
};

}  // namespace kitchen
