#pragma once

#include <functional>
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "foundation/ui/panels/base_panel.h"
#include "foundation/ui/widgets/ui_progress_bar.h"

namespace kitchen {

// A fill bar with its percentage, played from one value to another.
class FilledProgressBar : public BasePanel {
public:
    // Shows 0.
    void Initialize() { UpdateProgressBar(0.0f); }
    // Fills the bar at once and shows value × 100, rounded halves to even,
    // through levelResultLabelFormat ("{0}" stands for the number).
    void UpdateProgressBar(float value);
    // From start to end over progressBarFillDuration, eased by the curve;
    // callback (when given) once the time is over.
    void PlayFillAnimation(float startValue, float endValue, std::function<void()> callback);

    // Authored.
    engine::Ref<UIProgressBar> progressBar;
    engine::AnimationCurve progressBarFillCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float progressBarFillDuration = 1.0f;
    std::string levelResultLabelFormat = "{0}%";
    engine::Ref<engine::Text> levelResultLabel;

private:
    engine::Routine Fill(float startValue, float endValue, std::function<void()> callback);
};

}  // namespace kitchen
