/*
 * Common behaviour of the menu buttons. Awake asks the derived class once whether the button
 * works, stores the answer for WasAvailable() and switches to the matching set of objects; later
 * changes in availability are not picked up. Clicks give feedback and are reported, and badge
 * hooks are registered in Awake and released in OnDestroy.
 */
#include "screens/menu/customer_screen_button.h"

#include <memory>

#include "core/game/game_manager.h"
#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"

namespace kitchen {

IRestaurant* CustomerScreenButton::Restaurant() {
    return GameManager::RestaurantIfAny();
}

// The day index comes back through the second argument and counts from 0, so index 4 is day 5.
int CustomerScreenButton::DayNumber() {
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    RecipeManager::Instance()->GetCurrentRecipe(set, day);
    return day + 1;
}

int CustomerScreenButton::OrderNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1; }

void CustomerScreenButton::Awake() {
    BasePanel::Awake();
    if (engine::Button* b = button.Get()) b->onClick.AddListener([this] { Button_OnClick(); }, this);
    _available = IsButtonAvailable();
    if (_available)
        ProcessButtonAvailability();
    else
        ProcessButtonUnavailability();
    // Runs for unavailable buttons too, so a derived class that wants no badge there has to check
    // for itself.
    RegisterBadge();
}

void CustomerScreenButton::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveAllListeners();
    UnregisterBadge();
    BasePanel::OnDestroy();
}

void CustomerScreenButton::SwitchObjects(const std::vector<engine::Ref<engine::GameObject>>& objects, bool isActive) {
    for (const auto& object : objects)
        if (engine::GameObject* o = object.Get()) o->SetActive(isActive);
}

void CustomerScreenButton::ProcessButtonAvailability() {
    SwitchObjects(unavailableObjects, false);
    SwitchObjects(availableObjects, true);
    // Plays only when both animations exist; with just one, the object switch above is the whole
    // change.
    if (IsShowAnimationExist() && IsHideAnimationExist()) Show(false, false, nullptr);
}

void CustomerScreenButton::ProcessButtonUnavailability() {
    SwitchObjects(availableObjects, false);
    SwitchObjects(unavailableObjects, true);
    if (IsShowAnimationExist() && IsHideAnimationExist()) Hide(false, false, nullptr);
    ShowRequiredOrderNumber();
}

// A negative number clears the label; 7 gives the localised word, a space and "7".
void CustomerScreenButton::ShowRequiredOrderNumber() {
    engine::Text* label = orderNumberLabel.Get();
    if (!label) return;
    const int required = RequiredOrderNumber();
    label->SetText(required < 0 ? std::string()
                                : engine::sdk::Plovix::getLocalizedString(OrderKey) + " " + std::to_string(required));
}

// A badge plays in but disappears at once, by going back to its begin state.
void CustomerScreenButton::ProcessBadgeAvailability(bool value) {
    MTweens::MTweenAnimation* badge = badgeShowAnimation.Get();
    if (!badge) return;
    if (value)
        badge->PlayForward();
    else
        badge->SetBeginState();
}

// The feedback plays even for a button with an empty name; only the report is skipped.
void CustomerScreenButton::Button_OnClick() {
    GameFeedbacks::Instance()->PlayButtonFeedback(buttonType);
    const std::string name = ButtonName();
    if (!name.empty()) PlovixManager::Instance()->TrackClick(name, "main_menu");
}

}  // namespace kitchen
