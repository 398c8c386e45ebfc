#pragma once

#include <memory>

#include "core/game_screen/ui_level_stage.h"
#include "stations/cooking/oven/baker_level_stage.h"

namespace kitchen {

// The baking stage's overlay: its title, a tap-to-play hint that goes at
// the first touch, and the judgement of the stop.
class UIBakerLevelStage : public UILevelStage {
public:
    engine::Ref<MTweens::MTweenAnimation> showTitle;
    engine::Ref<MTweens::MTweenAnimation> hideTitle;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayHideAnimation;

    LevelStageType StageType() const override { return LevelStageType::Baker; }
    void SetLevelStage(LevelStage* stage) override;

protected:
    void Awake() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    engine::Ref<BakerLevelStage> _cachedBakerLevelStage;
    std::shared_ptr<BakerRecipeStage> _cachedBakerRecipeStage;
    engine::ListenerId _hintListener;
};

}  // namespace kitchen
