/*
 * Takes the autoplayer through the new location screen by tapping continue until the screen
 * reports that it has continued. The registration ties the screen type to a factory that makes a
 * new driver at each call.
 */
#include "world/hubs/new_location_screen_driver.h"

#include <functional>
#include <memory>
#include <string>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_driver.h"
#include "core/level/autoplay/screen_drivers.h"
#include "world/hubs/new_location_screen.h"

namespace kitchen {

namespace {

class NewLocationScreenDriver : public ScreenDriver {
public:
    engine::Routine Play(engine::Component& shown, AutoplayContext& context) override {
        engine::Ref<NewLocationScreen> screen(dynamic_cast<NewLocationScreen*>(&shown));
        if (!screen) co_return;
        // The instance id in the key limits the note to one per screen instance, while a later
        // screen gets its own.
        if (!screen->HasContinued() && context.Once("new location " + std::to_string(screen->GetInstanceID())))
            context.Note("new location " + EnumToString(screen->AnnouncedHubType()));
        // A destroyed screen also counts as done, so the tapping ends with it.
        const std::function<bool()> done = [screen] { return !screen || screen->HasContinued(); };
        co_await context.Finger().TapShownUntil(screen->continueButton, done);
    }
};

}  // namespace

void RegisterNewLocationScreenDriver() {
    ScreenDrivers::RegisterScreen(CustomUI::ScreenType::NewLocation,
                                  [] { return std::make_unique<NewLocationScreenDriver>(); });
}

}  // namespace kitchen
