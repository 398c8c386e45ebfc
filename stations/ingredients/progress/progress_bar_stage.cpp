/*
 * Prepares a reward marker for its place on the bar and plays its animation only when the achieved
 * state flips.
 */
#include "stations/ingredients/progress/progress_bar_stage.h"

#include <string>

namespace kitchen {

void ProgressBarStage::Initialize(const Data& data) {
    _positionFactor = data.positionFactor;
    if (engine::Text* label = rewardLabel.Get()) label->SetText(std::to_string(data.reward));
    // StagedProgressBar reuses markers from a pool, so flag and animation are reset together; a
    // flag left true would make the next SetIsAchieved(true) do nothing.
    _isAchieved = false;
    if (MTweens::MTweenAnimation* animation = achievementAnimation.Get()) animation->SetBeginState();
    for (const auto& object : disabledObjectsAtMaxStage)
        if (engine::GameObject* o = object.Get()) o->SetActive(_positionFactor < 1.0f);
}

void ProgressBarStage::SetIsAchieved(bool value) {
    if (value == _isAchieved) return;
    _isAchieved = value;
    if (MTweens::MTweenAnimation* animation = achievementAnimation.Get()) {
        if (value)
            animation->PlayForward();
        else
            animation->PlayBackward();
    }
}

}  // namespace kitchen
