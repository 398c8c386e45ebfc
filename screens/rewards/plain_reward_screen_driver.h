#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Taps continue on the prize and ingredient customers' screen.
class PlainRewardScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterPlainRewardScreenDriver();

}  // namespace kitchen
