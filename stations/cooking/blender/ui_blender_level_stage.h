#pragma once

#include "core/game_screen/ui_title_hint_level_stage.h"
#include "stations/cooking/blender/blender_level_stage.h"

namespace kitchen {

// The blending stage's overlay: its title, a tap-to-play hint that goes at
// the first touch, and the judgement of the hold.
class UIBlenderLevelStage : public UITitleHintLevelStage {
public:
    LevelStageType StageType() const override { return LevelStageType::BlenderStage; }
    void SetLevelStage(LevelStage* stage) override;

protected:
    void Awake() override;
};

}  // namespace kitchen
