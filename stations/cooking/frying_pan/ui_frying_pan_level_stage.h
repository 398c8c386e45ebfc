#pragma once

#include "core/game_screen/ui_level_stage.h"
#include "engine/reactive/disposable.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"

namespace kitchen {

// The frying stage's overlay: its title, a tap-to-play hint that goes at
// the first touch, and the hold-to-heat outcome's message.
class UIFryingPanLevelStage : public UILevelStage {
public:
    engine::Ref<MTweens::MTweenAnimation> showTitle;
    engine::Ref<MTweens::MTweenAnimation> hideTitle;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayHideAnimation;

    LevelStageType StageType() const override { return LevelStageType::FryingPanStage; }
    void SetLevelStage(LevelStage* stage) override;
    FryingPanLevelStage* CachedStage() const { return _cachedStage.Get(); }

protected:
    void Awake() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    engine::Ref<FryingPanLevelStage> _cachedStage;
    std::shared_ptr<FryingPanRecipeStage> _cachedRecipeStage;
    engine::DisposableSlot _completeSubscription;
    engine::ListenerId _hintListener;
};

}  // namespace kitchen
