#pragma once

#include "core/game_screen/ui_title_hint_level_stage.h"
#include "engine/reactive/disposable.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"

namespace kitchen {

// The frying stage's overlay: its title, a tap-to-play hint that goes at
// the first touch, and the hold-to-heat outcome's message.
class UIFryingPanLevelStage : public UITitleHintLevelStage {
public:
    LevelStageType StageType() const override { return LevelStageType::FryingPanStage; }
    void SetLevelStage(LevelStage* stage) override;
    FryingPanLevelStage* CachedStage() const { return _cachedStage.Get(); }

protected:
    void Awake() override;

private:
    engine::Ref<FryingPanLevelStage> _cachedStage;
    std::shared_ptr<FryingPanRecipeStage> _cachedRecipeStage;
    engine::DisposableSlot _completeSubscription;
};

}  // namespace kitchen
