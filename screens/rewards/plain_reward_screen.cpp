/*
 * Lets the player leave through one continue button, which has the customer react and asks the
 * restaurant for the order. ShowStart arms the button again for each showing, and _left keeps one
 * showing from ordering twice.
 */
#include "screens/rewards/plain_reward_screen.h"

#include "core/game/game_manager.h"
#include "engine/core/find_objects.h"
#include "engine/util/log.h"
#include "world/customers/customer_controller.h"

namespace kitchen {

void PlainRewardScreen::Awake() {
    if (engine::Button* button = continueButton.Get())
        button->onClick.AddListener([this] { OnContinueClick(); }, this);
}

void PlainRewardScreen::OnDestroy() {
    if (engine::Button* button = continueButton.Get()) button->onClick.RemoveAllListeners();
}

void PlainRewardScreen::ShowStart() {
    _left = false;
    if (engine::Button* button = continueButton.Get()) button->interactable = true;
}

void PlainRewardScreen::OnContinueClick() {
    if (_left) return;
    GameManager* game = GameManager::InstanceIfExist();
    IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
    // Returning before _left is set keeps the button live, so a later tap can try again once there
    // is a restaurant.
    if (!restaurant) {
        engine::Log::Warning("Reward screen: no restaurant to bring the order");
        return;
    }
    _left = true;
    if (engine::Button* button = continueButton.Get()) button->interactable = false;
    // The reaction is optional: with no controller or no customer at the counter the order is
    // still asked for.
    if (auto* customers = engine::FindObjectOfType<CustomerController>())
        if (Customer* customer = customers->CurrentCustomer()) customer->PlayReaction(CustomerReactionType::VeryHappy);
    restaurant->ShowOrderCustomer();
}

}  // namespace kitchen
