#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays the open shop: a tab by the run's choice, the roulette when the
// balance pays, else another open item equipped, then the close.
class ShopPopupDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterShopScreenDriver();

}  // namespace kitchen
