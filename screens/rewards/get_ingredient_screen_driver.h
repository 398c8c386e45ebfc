#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays the ingredient pick screen as RewardScreenAutoplay does.
class GetIngredientScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterGetIngredientScreenDriver();

}  // namespace kitchen
