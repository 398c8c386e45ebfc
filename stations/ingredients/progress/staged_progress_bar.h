#pragma once

#include <vector>

#include "engine/core/transform.h"
#include "foundation/ui/widgets/ui_progress_bar.h"
#include "stations/ingredients/progress/progress_bar_stage.h"

namespace kitchen {

// A fill bar with reward markers spread over progressBarWidthFactor of its
// image's width; a marker is achieved while the fill is at or past it.
class StagedProgressBar : public UIProgressBar {
public:
    // Authored.
    engine::Ref<ProgressBarStage> stageTemplate;
    engine::Ref<engine::Transform> stageParent;
    float progressBarWidthFactor = 0.8f;

    // One marker per data with a reward above 0, in order; the old ones go.
    void Initialize(const std::vector<ProgressBarStage::Data>& datas);
    void UpdateFill(float factor, bool immediately) override;
    void DestroyStages();
    std::vector<ProgressBarStage*> Stages() const;
    // Local x of a marker at the factor on a bar of the width.
    static float StagePosition(float factor, float barWidth) { return (factor - 0.5f) * barWidth; }

private:
    ProgressBarStage* CreateStage(const ProgressBarStage::Data& data, float barWidth);

    struct Built {
        std::vector<engine::Ref<ProgressBarStage>> stages;
        Built() = default;
        Built(const Built&) {}
        Built& operator=(const Built&) { return *this; }
    } _built;
};

}  // namespace kitchen
