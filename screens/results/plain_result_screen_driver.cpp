/*
 * Lets autoplay leave the plain result screen by tapping its next button until the screen reports
 * that it has been left.
 */
#include "screens/results/plain_result_screen_driver.h"

#include <functional>
#include <memory>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_drivers.h"
#include "screens/results/plain_result_screen.h"

namespace kitchen {

engine::Routine PlainResultScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<PlainResultScreen> screen(dynamic_cast<PlainResultScreen*>(&shown));
    if (!screen) co_return;
    // A destroyed screen also counts as done; otherwise the tapping would go on with nothing left
    // to set HasLeft.
    const std::function<bool()> done = [screen] { return !screen || screen->HasLeft(); };
    co_await context.Finger().TapUntil(screen->nextButton, done);
}

void RegisterPlainResultScreenDriver() {
    ScreenDrivers::RegisterScreen(CustomUI::ScreenType::DefaultResultScreen,
                                  [] { return std::make_unique<PlainResultScreenDriver>(); });
}

}  // namespace kitchen
