#pragma once

#include "core/game_screen/ui_level_stage.h"

namespace kitchen {

// The overlay of a stage that shows nothing of its own: only the base's
// show and hide animations play.
template <LevelStageType Type>
class UIPassiveLevelStage : public UILevelStage {
public:
    LevelStageType StageType() const override { return Type; }
    void SetLevelStage(LevelStage* /*stage*/) override {}
};

using UIPlateLevelStage = UIPassiveLevelStage<LevelStageType::PlateStage>;
using UIBowlLevelStage = UIPassiveLevelStage<LevelStageType::Bowl>;
using UIPiePlateLevelStage = UIPassiveLevelStage<LevelStageType::PiePlate>;
using UIWafflePlateLevelStage = UIPassiveLevelStage<LevelStageType::WafflePlate>;
using UIGlassLevelStage = UIPassiveLevelStage<LevelStageType::Glass>;
using UICleanLevelStage = UIPassiveLevelStage<LevelStageType::Clean>;
using UIDrinkLevelStage = UIPassiveLevelStage<LevelStageType::Drink>;
using UIIceCreamLevelStage = UIPassiveLevelStage<LevelStageType::IceCream>;

}  // namespace kitchen
