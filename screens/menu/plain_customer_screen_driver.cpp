/*
 * Autoplay for the order screen: a coroutine waits for the order to be read, then taps the start
 * button until the screen reports that cooking has started.
 */
#include "screens/menu/plain_customer_screen_driver.h"

#include <functional>
#include <memory>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_drivers.h"
#include "screens/menu/plain_customer_screen.h"
#include "world/customers/order_reading.h"

namespace kitchen {

engine::Routine PlainCustomerScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<PlainCustomerScreen> screen(dynamic_cast<PlainCustomerScreen*>(&shown));
    co_await ReadOrder(false);
    // The screen may be destroyed while ReadOrder is awaited, so it is tested before startButton
    // is read; a failed cast ends here too.
    if (!screen) co_return;
    const std::function<bool()> done = [screen] { return !screen || screen->HasStarted(); };
    co_await context.Finger().TapUntil(screen->startButton, done);
}

void RegisterPlainCustomerScreenDriver() {
    ScreenDrivers::RegisterScreen(CustomUI::ScreenType::CustomerScreen,
                                  [] { return std::make_unique<PlainCustomerScreenDriver>(); });
}

}  // namespace kitchen
