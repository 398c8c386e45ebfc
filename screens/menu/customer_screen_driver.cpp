#include "screens/menu/customer_screen_driver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/autoplay/screen_drivers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "screens/menu/current_day.h"
#include "screens/menu/customer_screen.h"
#include "screens/menu/event_popup.h"
#include "screens/menu/new_customer_screen_buttons.h"
#include "screens/menu/settings_popup.h"
#include "economy/statistics/statistics_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "world/customers/order_reading.h"
#include "world/tournament/tournament_driver.h"

namespace kitchen {

namespace {

// A player looks into the shop, and into the wardrobe, at about one order
// in this many.
constexpr int kShopEvery = 3;
constexpr int kWardrobeEvery = 3;
// Game seconds a tapped menu button may take to open its popup (the
// wardrobe's opens once the camera and the cook have moved).
constexpr float kPopupOpenSeconds = 10.0f;

bool TakesTaps(const CustomerScreen& screen) {
    return (!screen.canvas || screen.canvas->IsEnabled()) && (!screen.raycaster || screen.raycaster->IsEnabled());
}

bool Shown(const CustomerScreenButton* button) { return button && button->WasAvailable(); }

// The shop buttons the screen offers now, of either layout.
std::vector<engine::Button*> ShopButtons(const CustomerScreen& screen) {
    std::vector<engine::Button*> buttons;
    if (NewCustomerScreen* layout = screen.newCustomerScreen.Get(); layout && layout->IsActive()) {
        for (const auto& main : layout->MainButtons())
            if (Shown(main.Get()) && dynamic_cast<NewShopButton*>(main.Get())) buttons.push_back(main->button.Get());
        return buttons;
    }
    for (const auto& shop : screen.shopButtons)
        if (shop && shop->IsAvailable() && shop->GetGameObject()->ActiveInHierarchy())
            buttons.push_back(shop->shopButton.Get());
    return buttons;
}

// The wardrobe button the screen offers now, of either layout.
engine::Button* WardrobeButtonOf(const CustomerScreen& screen) {
    if (NewCustomerScreen* layout = screen.newCustomerScreen.Get(); layout && layout->IsActive()) {
        for (const auto& main : layout->MainButtons())
            if (Shown(main.Get()) && dynamic_cast<NewWardrobeButton*>(main.Get())) return main->button.Get();
        return nullptr;
    }
    const WardrobeButton* wardrobe = screen.wardrobeButton.Get();
    return wardrobe && wardrobe->IsAvailable() && wardrobe->GetGameObject()->ActiveInHierarchy()
               ? wardrobe->button.Get()
               : nullptr;
}

bool PopupOpen(PopupType type) {
    PopupManager* popups = PopupManager::InstanceIfExist();
    if (!popups) return false;
    for (const Popup* popup : popups->ActivePopups())
        if (popup && popup->Type() == type) return true;
    return false;
}

// Taps the menu button and waits for its popup: once it is open the runner
// plays it and starts this screen's driver again after it has closed. A
// popup that never comes leaves the order to go on.
engine::Routine OpenPopup(AutoplayFinger& finger, const engine::Ref<engine::Button>& button, PopupType type) {
    co_await finger.TapButton(button);
    const double since = engine::Time::UnscaledTime();
    const engine::WaitUntil opened{
        [&] { return PopupOpen(type) || engine::Time::UnscaledTime() - since > kPopupOpenSeconds; }};
    co_await opened;
}

}  // namespace

engine::Routine CustomerScreenDriver::Play(engine::Component& shown, AutoplayContext& context) {
    engine::Ref<CustomerScreen> screen(dynamic_cast<CustomerScreen*>(&shown));
    if (!screen) co_return;
    // The start button comes after its delay; every menu button is up by then.
    // Back from the wardrobe or the hub, the screen takes taps again once the
    // camera has come back.
    const engine::WaitUntil started{[&] {
        return !screen || screen->HasStarted() ||
               (AutoplayFinger::Ready(screen->CurrentStartButton()) && TakesTaps(*screen));
    }};
    co_await started;
    if (!screen || screen->HasStarted()) co_return;
    AutoplayFinger& finger = context.Finger();
    // The hub once a day, the detour a player takes first, where the hub
    // popup has a driver.
    if (context.LevelsLeft() > 0) {
        engine::Ref<engine::Button> hub(screen->ShownHubButton());
        if (AutoplayFinger::Ready(hub.Get()) &&
            (ScreenDrivers::HasPopup(PopupType::Hub) || ScreenDrivers::HasPopup(PopupType::HubNew)) &&
            context.Once("hub day " + std::to_string(CurrentDay::Get(false).index + 1))) {
            context.Note("hub");
            co_await finger.TapButton(hub);
            co_return;
        }
    }
    // Then the other detours, each decided once per order, so a hub visit
    // or a popup that brings the driver back starves none of them.
    const std::string order = std::to_string(StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1);
    if (context.LevelsLeft() > 0 && ScreenDrivers::HasPopup(PopupType::Shop) && context.Once("shop order " + order)) {
        const std::vector<engine::Button*> offered = ShopButtons(*screen);
        if (!offered.empty() && context.Choose(kShopEvery) == 0) {
            const engine::Ref<engine::Button> shop(offered[static_cast<size_t>(context.Choose(static_cast<int>(offered.size())))]);
            co_await OpenPopup(finger, shop, PopupType::Shop);
            if (!screen || screen->HasStarted() || PopupOpen(PopupType::Shop)) co_return;
        }
    }
    if (context.LevelsLeft() > 0 && ScreenDrivers::HasPopup(PopupType::Wardrobe) &&
        context.Once("wardrobe order " + order)) {
        const engine::Ref<engine::Button> wardrobe(WardrobeButtonOf(*screen));
        if (wardrobe && context.Choose(kWardrobeEvery) == 0) {
            co_await OpenPopup(finger, wardrobe, PopupType::Wardrobe);
            if (!screen || screen->HasStarted() || PopupOpen(PopupType::Wardrobe)) co_return;
        }
    }
    // The tournament once a day, where the order screen has its button.
    if (context.LevelsLeft() > 0 && OrderScreenTournamentButton(*screen) &&
        context.Once("tournament day " + std::to_string(CurrentDay::Get(false).index + 1))) {
        const std::function<void(const std::string&)> note = [&context](const std::string& text) { context.Note(text); };
        co_await VisitTournament(finger, screen, note);
        if (!screen || screen->HasStarted()) co_return;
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
