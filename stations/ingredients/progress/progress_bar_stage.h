#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/tweens/mtween_animation.h"

namespace kitchen {

// One reward marker of a staged progress bar: it stands at a share of the
// bar, shows its coins and lights up while the fill reaches it.
class ProgressBarStage : public engine::Component {
public:
    struct Data {
        // Share of the bar, 0..1.
        float positionFactor = 0.0f;
        int reward = 0;
    };

    // Authored.
    engine::Ref<engine::Text> rewardLabel;
    engine::Ref<MTweens::MTweenAnimation> achievementAnimation;
    // Hidden on a marker at the bar's end.
    std::vector<engine::Ref<engine::GameObject>> disabledObjectsAtMaxStage;

    float PositionFactor() const { return _positionFactor; }
    bool IsAchieved() const { return _isAchieved; }
    // A change plays the achievement forward (on) or backward (off); the same value does nothing.
    void SetIsAchieved(bool value);
    // Not achieved, its animation at its begin state.
    void Initialize(const Data& data);

private:
    bool _isAchieved = false;
    float _positionFactor = 0.0f;
};

}  // namespace kitchen
