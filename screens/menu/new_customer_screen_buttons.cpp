/*
 * Gives each button of the newer layout its unlock rule, its click action and, for the hub, shop
 * and wardrobe, its badge subscription. The shared click handling of the base class runs first,
 * then the button opens its own place. Badge changes arrive from the badge controller and are
 * passed to ProcessBadgeAvailability, until the matching UnregisterBadge call ends the
 * subscription.
 */
#include "screens/menu/new_customer_screen_buttons.h"

#include <algorithm>

#include "core/game/i_restaurant.h"
#include "core/recipes/recipe_manager.h"
#include "core/settings/game_settings.h"
#include "economy/badges/badge_controller.h"
#include "screens/menu/shop_opening.h"

namespace kitchen {

bool NewHubButton::IsButtonAvailable() const {
    return DayNumber() >= requiredDayNumber && GameSettings::Instance()->showHubButton;
}

int NewHubButton::RequiredOrderNumber() const {
    // This check also protects the cast below: a required day of 0 would turn -1 into a huge
    // size_t, and the minimum would then count the whole schedule.
    if (requiredDayNumber < 2) return 1;
    const auto& days = RecipeManager::Instance()->RandomData().recipeDaysSets;
    const size_t counted = std::min(days.size(), static_cast<size_t>(requiredDayNumber - 1));
    int order = 1;
    // With days of 3, 4 and 5 recipes and requiredDayNumber 3, two days are counted and the result
    // is 1 + 3 + 4 = 8, the first order of day 3.
    for (size_t i = 0; i < counted; ++i) order += days[i].RecipesCount();
    return order;
}

void NewHubButton::Button_OnClick() {
    CustomerScreenButton::Button_OnClick();
    if (IRestaurant* restaurant = Restaurant()) restaurant->ShowHub(nullptr);
}

void NewHubButton::RegisterBadge() {
    if (BadgeController* badges = BadgeController::Instance())
        _badge = badges->OnHubAvailabilityChanged.AddListener([this](bool value) { ProcessBadgeAvailability(value); },
                                                              this);
}

void NewHubButton::UnregisterBadge() {
    if (BadgeController* badges = BadgeController::InstanceIfExist()) badges->OnHubAvailabilityChanged.RemoveListener(_badge);
}

bool NewShopButton::IsButtonAvailable() const {
    return OrderNumber() >= GameSettings::Instance()->minLevelNumberForShopButton;
}

int NewShopButton::RequiredOrderNumber() const { return GameSettings::Instance()->minLevelNumberForShopButton; }

void NewShopButton::Button_OnClick() {
    CustomerScreenButton::Button_OnClick();
    // The button stays locked while the shop is open, so a second click cannot open it twice. The
    // callback holds a reference instead of this, because the button may be gone by the time the
    // shop closes.
    if (engine::Button* b = button.Get()) b->interactable = false;
    engine::Ref<NewShopButton> self(this);
    OpenShopPopup(itemType, [self] {
        if (engine::Button* b = self ? self->button.Get() : nullptr) b->interactable = true;
    });
}

void NewShopButton::RegisterBadge() {
    if (BadgeController* badges = BadgeController::Instance())
        badges->AddShopListener(itemType, BadgeController::BoolCallback::Of<CustomerScreenButton>(
                                              this, &NewShopButton::ProcessBadgeAvailability));
}

void NewShopButton::UnregisterBadge() {
    // There is no listener id here: the removal names the same item type and the same callback as
    // RegisterBadge. Changing itemType while registered would make the two calls disagree.
    if (BadgeController* badges = BadgeController::InstanceIfExist())
        badges->RemoveShopListener(itemType, BadgeController::BoolCallback::Of<CustomerScreenButton>(
                                                 this, &NewShopButton::ProcessBadgeAvailability));
}

void NewTournamentButton::Button_OnClick() {
    CustomerScreenButton::Button_OnClick();
    if (IRestaurant* restaurant = Restaurant()) restaurant->ShowTournamentScene();
}

bool NewWardrobeButton::IsButtonAvailable() const {
    // The threshold is inclusive: with a setting of 5 the button is available at order 5.
    // RequiredOrderNumber returns the same setting, so the two must change together.
    return OrderNumber() >= GameSettings::Instance()->minLevelNumberForWardrobeButton;
}

int NewWardrobeButton::RequiredOrderNumber() const { return GameSettings::Instance()->minLevelNumberForWardrobeButton; }

void NewWardrobeButton::Button_OnClick() {
    CustomerScreenButton::Button_OnClick();
    if (IRestaurant* restaurant = Restaurant()) restaurant->ShowWardrobe();
}

void NewWardrobeButton::RegisterBadge() {
    if (BadgeController* badges = BadgeController::Instance())
        _badge = badges->OnWardrobeAvailabilityChanged.AddListener(
            [this](bool value) { ProcessBadgeAvailability(value); }, this);
}

void NewWardrobeButton::UnregisterBadge() {
    if (BadgeController* badges = BadgeController::InstanceIfExist())
        badges->OnWardrobeAvailabilityChanged.RemoveListener(_badge);
}

}  // namespace kitchen
