/*
 * Plugs the shop into autoplay by registering a driver factory for the shop popup and handing an
 * opened shop, with callbacks into the run's context, to PlayShop.
 */
#include "economy/popups/shop_popup_driver.h"

#include <memory>
#include <string>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/screen_drivers.h"
#include "economy/popups/popup_play.h"

namespace kitchen {

PopupPlayer PopupPlayerOf(AutoplayContext& context) {
    // The finger pointer and both callbacks refer to the context, so it must outlive each player
    // built here.
    PopupPlayer player;
    player.finger = &context.Finger();
    player.note = [&context](const std::string& text) { context.Note(text); };
    player.choose = [&context](int count) { return context.Choose(count); };
    return player;
}

engine::Routine ShopPopupDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<ShopPopup> popup(dynamic_cast<ShopPopup*>(&shown));
    if (!popup) co_return;
    co_await PlayShop(popup, PopupPlayerOf(context));
}

void RegisterShopScreenDriver() {
    ScreenDrivers::RegisterPopup(PopupType::Shop, [] { return std::make_unique<ShopPopupDriver>(); });
}

}  // namespace kitchen
