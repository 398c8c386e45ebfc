#pragma once

#include <memory>
#include <vector>

#include "core/game_screen/ui_level_stage.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/serving/bead_sort/bead_sort_level_stage.h"
#include "stations/serving/bead_sort/ui_bead_sort_button.h"

namespace kitchen {

// An authored group of colour buttons for one board kind.
struct BeadSortButtonInfo {
    engine::Ref<engine::Image> image;
    engine::Ref<UIAnimatedButtonWrapper> button;
    int objectId = -1;
};
struct BeadSortButtonsSet {
    BeadSortContainersSetType containersSetType = BeadSortContainersSetType::Containers3;
    engine::Ref<engine::GameObject> parent;
    std::vector<BeadSortButtonInfo> beadSortButtonInfos;
};

// The bead-sort stage's overlay: the stage's progress, one colour button
// per destination container (a press switches the bottle's colour and the
// buttons follow the bottle's colour), a title and a tap-to-play hint.
class UIBeadSortLevelStage : public UILevelStage {
public:
    engine::Ref<UIProgressBar> progressBar;
    float showProgressBarDelay = 0.5f;
    engine::Ref<MTweens::MTweenAnimation> showProgressBar;
    engine::Ref<MTweens::MTweenAnimation> hideProgressBar;
    engine::Ref<MTweens::MTweenAnimation> showTitle;
    engine::Ref<MTweens::MTweenAnimation> hideTitle;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayShowAnimation;
    engine::Ref<MTweens::MTweenAnimation> tapToPlayHideAnimation;
    engine::Ref<UIBeadSortButton> buttonTemplate;
    engine::Ref<engine::Transform> buttonsParent;
    std::vector<BeadSortButtonsSet> beadSortButtonsSets;

    LevelStageType StageType() const override { return LevelStageType::BeadSort; }
    void SetLevelStage(LevelStage* stage) override;
    std::vector<UIBeadSortButton*> Buttons() const;
    BeadSortLevelStage* CachedStage() const { return _cachedBeadSortLevelStage.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void OnPrepared();

    std::vector<engine::Ref<UIBeadSortButton>> _buttons;
    engine::Ref<BeadSortLevelStage> _cachedBeadSortLevelStage;
    std::shared_ptr<BeadSortRecipeStage> _cachedBeadSortRecipeStage;
    engine::CompositeDisposable _stageSubscriptions;
    engine::ListenerId _hintListener;
};

}  // namespace kitchen
