#pragma once

#include "core/game_screen/ui_title_hint_level_stage.h"
#include "engine/reactive/disposable.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/cooking/dough/dough_level_stage.h"

namespace kitchen {

// The dough stage's overlay: its title, a tap-to-play hint that goes at the
// first touch, and a bar of the bag's use that hides with a success
// announcement when the bag is empty.
class UIDoughLevelStage : public UITitleHintLevelStage {
public:
    engine::Ref<UIProgressBar> progressBar;
    float showProgressBarDelay = 0.0f;
    engine::Ref<MTweens::MTweenAnimation> showProgressBar;
    engine::Ref<MTweens::MTweenAnimation> hideProgressBar;

    LevelStageType StageType() const override { return LevelStageType::Dough; }
    void SetLevelStage(LevelStage* stage) override;
    DoughLevelStage* CachedStage() const { return _cachedDoughLevelStage.Get(); }

protected:
    void Awake() override;
    void ShowInternal(bool immediately) override;

private:
    engine::Ref<DoughLevelStage> _cachedDoughLevelStage;
    engine::DisposableSlot _progressSubscription;
    engine::DisposableSlot _showBarTimer;
};

}  // namespace kitchen
