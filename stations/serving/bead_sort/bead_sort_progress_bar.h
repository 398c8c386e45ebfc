#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// The percent label over a bead-sort container; it starts hidden.
class BeadSortProgressBar : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<MTweens::MTweenAnimation> showAnimation;
    engine::Ref<MTweens::MTweenAnimation> hideAnimation;

    // The whole percent of a progress, rounded half to even and held to
    // 0..100; a value that is not a number shows 0.
    static int Percent(float progress);
    static std::string PercentText(float progress);

    void SetProgress(float progress);
    void Show(bool immediately);
    void Hide(bool immediately);
    // Colours the text.
    void Initialize(const engine::Color& color);

protected:
    void Awake() override;
};

}  // namespace kitchen
