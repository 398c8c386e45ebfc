#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Reads the order once the customer has shown it, then taps start.
class PlainCustomerScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterPlainCustomerScreenDriver();

}  // namespace kitchen
