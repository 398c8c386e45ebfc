#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays the ingredient customer's older screen as RewardScreenAutoplay does.
class RewardIngredientsScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterRewardIngredientsScreenDriver();

}  // namespace kitchen
