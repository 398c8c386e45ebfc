#pragma once

#include "core/level/autoplay/screen_driver.h"

namespace kitchen {

// Plays the order screen as a player would: once the start button has come
// it visits the hub once a day while the run goes on (only where the hub
// popup has a driver of its own), reads the order, then taps start. Started
// again on the same screen it goes on from what is left.
class CustomerScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

// Taps the day-event popup's continue once it takes taps.
class EventPopupDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

// Closes the settings popup once its close button takes taps.
class SettingsPopupDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override;
};

void RegisterCustomerScreenScreenDriver();

}  // namespace kitchen
