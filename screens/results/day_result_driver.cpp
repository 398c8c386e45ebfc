/*
 * Connects an autoplay run to the day result script: the driver, registered for both day result
 * screen types, wraps the run's choice and write calls in plain functions and awaits PlayDayResult
 * with them.
 */
#include "screens/results/day_result_driver.h"

#include <functional>
#include <memory>
#include <string>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/screen_drivers.h"
#include "screens/results/day_result_play.h"
#include "screens/results/day_result_screen_base.h"

namespace kitchen {

engine::Routine DayResultDriver::Play(engine::Component& shown, AutoplayContext& context) {
    auto* screen = dynamic_cast<DayResultScreenBase*>(&shown);
    // A component of another type ends the routine without a tap or a line.
    if (!screen) co_return;
    AutoplayContext* run = &context;
    // Named, not temporaries of the awaited call (GCC 12 frees those twice).
    const std::function<int(int)> choose = [run](int count) { return run->Choose(count); };
    const std::function<void(const std::string&)> write = [run](const std::string& line) { run->Write(line); };
    co_await PlayDayResult(*screen, context.Finger(), choose, write);
}

void RegisterDayResultScreenDriver() {
    // The factory makes a new driver on each call, so drivers share no state.
    for (CustomUI::ScreenType type : {CustomUI::ScreenType::DayResult, CustomUI::ScreenType::DayResultEvent})
        ScreenDrivers::RegisterScreen(type, [] { return std::make_unique<DayResultDriver>(); });
}

}  // namespace kitchen
