#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays an open hub popup (either kind) as a player passing by would: once
// its buttons are up it looks along the classic popup's pages and back,
// taps the rewarded offer, else an upgrade the balance covers, notes the
// upgrade ("hub <hub> <content key> to level <n>, <how>"), waits for the new
// level to be built and taps the close button.
class HubScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
    // A hub popup is open.
    static bool IsOpen();
};

// For the popups of types Hub and HubNew.
void RegisterHubScreenDriver();

}  // namespace kitchen
