#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays the delivery as a player would: taps the gift once the box is shown,
// then collect once the item is out.
class ContentUnlockDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterContentUnlockScreenDriver();

}  // namespace kitchen
