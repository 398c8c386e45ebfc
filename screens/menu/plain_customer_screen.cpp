/*
 * Offers a simple order screen with start, shop and wardrobe buttons. Awake wires the clicks,
 * ShowStart refreshes the balance and the order label and readies the screen, and OnStartClick
 * hands over to the restaurant. The _started flag ties them together: once cooking has been
 * started, all three click handlers return at once until ShowStart clears it.
 */
#include "screens/menu/plain_customer_screen.h"

#include <string>

#include "core/game/game_manager.h"
#include "economy/popups/shop_popup.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_shared_objects.h"
#include "foundation/ui/widgets/ui_value_counter.h"

namespace kitchen {

void PlainCustomerScreen::Awake() {
    if (engine::Button* button = startButton.Get()) button->onClick.AddListener([this] { OnStartClick(); }, this);
    if (engine::Button* button = shopButton.Get()) button->onClick.AddListener([this] { OnShopClick(); }, this);
    if (engine::Button* button = wardrobeButton.Get())
        button->onClick.AddListener([this] { OnWardrobeClick(); }, this);
}

void PlainCustomerScreen::OnDestroy() {
    for (engine::Button* button : {startButton.Get(), shopButton.Get(), wardrobeButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

void PlainCustomerScreen::OnShopClick() {
    if (_started) return;
    // The cast gives null when no popup comes back or it is of another type, and the shop is then
    // not initialized.
    if (auto* shop = dynamic_cast<ShopPopup*>(GUIManager::ShowPopup(PopupType::Shop, nullptr, nullptr)))
        shop->Initialize(0);
}

void PlainCustomerScreen::OnWardrobeClick() {
    if (_started) return;
    GameManager* game = GameManager::InstanceIfExist();
    if (IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr) restaurant->ShowWardrobe();
}

void PlainCustomerScreen::ShowStart() {
    // The balance stays in sight while the player decides, as it stands now.
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    // The counters are updated before the coins counter is shown, so it does not appear with an
    // old balance.
    if (UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr) shared->UpdateCurrencyCounters();
    if (UIValueCounter* coins = GUIManager::CoinsCounter()) coins->Show(true, true);
    // A start leaves the flag set and the button locked, so both must be undone here for the next
    // order.
    _started = false;
    if (engine::Button* button = startButton.Get()) button->interactable = true;
    // A stored level number of 0 is shown as "Order 1".
    if (engine::Text* label = orderLabel.Get())
        label->SetText("Order " + std::to_string(StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1));
}

void PlainCustomerScreen::OnStartClick() {
    if (_started) return;
    GameManager* game = GameManager::InstanceIfExist();
    IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    // This comes before the flag and the button are touched, so after a failed start the player
    // can click again.
    if (!restaurant) {
        engine::Log::Warning("Order screen: no restaurant to start cooking");
        return;
    }
    // Set before StartCooking, so a click that arrives during that call is already ignored.
    _started = true;
    if (engine::Button* button = startButton.Get()) button->interactable = false;
    restaurant->StartCooking();
}

}  // namespace kitchen
