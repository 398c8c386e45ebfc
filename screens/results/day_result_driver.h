#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays a day result: once its buttons have come it takes the ad (when a
// claim is offered) or No, by the run's seeded choice, falls back to No
// when the ad is declined, and writes the day's line once the pay has
// landed: day, reactions, earned, choice, credit and balance.
class DayResultDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterDayResultScreenDriver();

}  // namespace kitchen
