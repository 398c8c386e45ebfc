#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Claims the surprise box's reward or skips it, by the run's choice; a claim
// that is refused (no ad, no coins) is skipped once the skip has come.
class SurpriseBoxPopupDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterSurpriseBoxPopupScreenDriver();

}  // namespace kitchen
