#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays the prize customer's cards as RewardScreenAutoplay does.
class RewardCustomerScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterRewardCustomerScreenDriver();

}  // namespace kitchen
