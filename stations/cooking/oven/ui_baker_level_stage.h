#pragma once

#include <memory>

#include "core/game_screen/ui_title_hint_level_stage.h"
#include "stations/cooking/oven/baker_level_stage.h"

namespace kitchen {

// The baking stage's overlay: its title, a tap-to-play hint that goes at
// the first touch, and the judgement of the stop.
class UIBakerLevelStage : public UITitleHintLevelStage {
public:
    LevelStageType StageType() const override { return LevelStageType::Baker; }
    void SetLevelStage(LevelStage* stage) override;

protected:
    void Awake() override;

private:
    engine::Ref<BakerLevelStage> _cachedBakerLevelStage;
    std::shared_ptr<BakerRecipeStage> _cachedBakerRecipeStage;
};

}  // namespace kitchen
