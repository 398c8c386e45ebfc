#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays the open wardrobe: a tab by the run's choice, a closed skin tried
// on and bought with a second tap when it pays, then the close.
class WardrobePopupDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterWardrobeScreenDriver();

}  // namespace kitchen
