/*
 * Lets autoplay handle the wardrobe popup: registration maps the popup type to a factory, and the
 * driver made there passes the shown popup to the wardrobe play routine.
 */
#include "economy/popups/wardrobe_popup_driver.h"

#include <memory>

#include "core/level/autoplay/screen_drivers.h"
#include "economy/popups/popup_play.h"

namespace kitchen {

engine::Routine WardrobePopupDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<WardrobePopup> popup(dynamic_cast<WardrobePopup*>(&shown));
    if (!popup) co_return;
    co_await PlayWardrobe(popup, PopupPlayerOf(context));
}

void RegisterWardrobeScreenDriver() {
    ScreenDrivers::RegisterPopup(PopupType::Wardrobe, [] { return std::make_unique<WardrobePopupDriver>(); });
}

}  // namespace kitchen
