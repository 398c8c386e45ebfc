#include "screens/menu/customer_screen_driver.h"

#include <functional>
#include <memory>
#include <string>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_drivers.h"
#include "engine/core/object.h"
#include "screens/menu/current_day.h"
#include "screens/menu/customer_screen.h"
#include "screens/menu/event_popup.h"
#include "screens/menu/new_customer_screen_buttons.h"
#include "screens/menu/settings_popup.h"
#include "world/customers/order_reading.h"

namespace kitchen {

namespace {

// The hub button the screen shows now, of either layout; none when the hub
// is not offered at this order.
engine::Button* HubButton(const CustomerScreen& screen) {
    if (NewCustomerScreen* layout = screen.newCustomerScreen.Get(); layout && layout->IsActive()) {
        CustomerScreenButton* cafe = layout->AdditionalButton();
        return cafe && cafe->WasAvailable() && dynamic_cast<NewHubButton*>(cafe) ? cafe->button.Get() : nullptr;
    }
    for (const auto& hub : screen.hubButtons)
        if (hub && hub->IsAvailable() && hub->GetGameObject()->ActiveInHierarchy()) return hub->hubButton.Get();
    return nullptr;
}

}  // namespace

engine::Routine CustomerScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<CustomerScreen> screen(dynamic_cast<CustomerScreen*>(&shown));
    if (!screen) co_return;
    // The start button comes after its delay; every menu button is up by then.
    const engine::WaitUntil started{[&] {
        return !screen || screen->HasStarted() || AutoplayFinger::Ready(screen->CurrentStartButton());
    }};
    co_await started;
    if (!screen || screen->HasStarted()) co_return;
    AutoplayFinger& finger = context.Finger();
    // The hub once a day, the detour a player takes first, where the hub
    // popup has a driver.
    if (context.LevelsLeft() > 0) {
        engine::Ref<engine::Button> hub(HubButton(*screen));
        if (AutoplayFinger::Ready(hub.Get()) &&
            (ScreenDrivers::HasPopup(PopupType::Hub) || ScreenDrivers::HasPopup(PopupType::HubNew)) &&
            context.Once("hub day " + std::to_string(CurrentDay::Get(false).index + 1))) {
            context.Note("hub");
            co_await finger.TapButton(hub);
            co_return;
        }
    }
    co_await ReadOrder(false);
    if (!screen) co_return;
    const std::function<bool()> done = [screen] { return !screen || screen->HasStarted(); };
    const engine::Ref<UIAnimatedButtonWrapper> start(screen->CurrentStartButton());
    co_await finger.TapShownUntil(start, done);
}

engine::Routine EventPopupDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<EventPopup> popup(dynamic_cast<EventPopup*>(&shown));
    const engine::WaitUntil ready{[&] { return !popup || popup->CanContinue(); }};
    co_await ready;
    if (!popup) co_return;
    context.Note("event popup continue");
    const std::function<bool()> done = [popup] { return !popup || !popup->CanContinue(); };
    co_await context.Finger().TapUntil(popup->continueButton, done);
}

engine::Routine SettingsPopupDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<SettingsPopup> popup(dynamic_cast<SettingsPopup*>(&shown));
    const engine::WaitUntil ready{[&] { return !popup || popup->CanClose(); }};
    co_await ready;
    if (!popup || !popup->closeButton) co_return;
    const std::function<bool()> done = [popup] { return !popup || !popup->CanClose(); };
    const engine::Ref<engine::Button> close(popup->closeButton->Button());
    co_await context.Finger().TapUntil(close, done);
}

void RegisterCustomerScreenScreenDriver() {
    ScreenDrivers::RegisterScreen(CustomUI::ScreenType::CustomerScreen,
                                  [] { return std::make_unique<CustomerScreenDriver>(); });
    ScreenDrivers::RegisterPopup(PopupType::Event, [] { return std::make_unique<EventPopupDriver>(); });
    ScreenDrivers::RegisterPopup(PopupType::Settings, [] { return std::make_unique<SettingsPopupDriver>(); });
}

}  // namespace kitchen
