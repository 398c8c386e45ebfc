#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays the level result screen as a player would: the collect-x ad or the
// next button, an offer it can afford, a star and rate or close on the
// rate-us prompt, get-it or no-thanks on the progression reward, then the
// next level or the delivery. It notes each credit, place and the way on.
class DefaultResultScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterDefaultResultScreenDriver();

}  // namespace kitchen
