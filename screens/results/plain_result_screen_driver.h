#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Taps the next button once the meal is over and the coins have landed.
class PlainResultScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterPlainResultScreenDriver();

}  // namespace kitchen
