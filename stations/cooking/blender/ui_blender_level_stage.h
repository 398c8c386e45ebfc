#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "stations/cooking/blender/blender_level_stage.h"

namespace kitchen {

// The blending stage's overlay: its title, a tap-to-play hint that goes at
// the first touch, and the judgement of the hold.
class UIBlenderLevelStage : public UILevelStage {
public:
    engine::Ref<MTweens::MTweenAnimation> showTitle;
    engine::Ref<MTweens::MTweenAnimation> hideTitle;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayHideAnimation;

    LevelStageType StageType() const override { return LevelStageType::BlenderStage; }
    void SetLevelStage(LevelStage* stage) override;

protected:
    void Awake() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    engine::ListenerId _hintListener;
};

}  // namespace kitchen
