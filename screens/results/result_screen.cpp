/*
 * Moves the game from a result screen to the next level, with a detour for boss days.
 * CreateNextLevel looks up the coming level's recipe set first and then takes one of two routes:
 * an ordinary day goes straight to NextLevel and perhaps the hub, while a boss day does its work
 * inside a callback run behind a transition.
 */
#include "screens/results/result_screen.h"

#include <memory>

#include "core/camera/camera_controller.h"
#include "core/game/game_manager.h"
#include "core/recipes/recipe_manager.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/game_settings.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "world/customers/customer_controller.h"

namespace kitchen {

void ResultScreen::NextLevel() {
    if (GameManager* game = GameManager::InstanceIfExist())
        game->CreateNextLevel();
    else
        engine::Log::Warning("Result screen: no game to bring the next level");
}

void ResultScreen::CreateNextLevel(bool showInterstitial) {
    if (showInterstitial) PlovixManager::Instance()->ShowInterstitial("ad_interstitial_level_complete");
    IsDayResultScreenShown = true;
    // One level ahead, so that a boss day is known before the number moves.
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    // With the current level number at 9 this asks about level 10. The set pointer starts as null,
    // so a lookup that fills in nothing leads to the ordinary route.
    RecipeManager::Instance()->CalculateRecipeData(StatisticsManager::Instance()->CurrentLevelNumber().Value() + 1,
                                                   day, set, recipe, true);
    if (set && set->HubType() == HubType::Boss) {
        GUIManager* gui = GUIManager::InstanceIfExist();
        CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
        // The screen may be gone by the time the view is covered: the
        // steps hold nothing of it.
        auto covered = [] {
            // Everything is looked up again here instead of being captured, as the callback may
            // run well after this method has returned.
            if (IRestaurant* restaurant = GameManager::RestaurantIfAny()) {
                CameraController* camera = restaurant->RestaurantCamera();
                CustomerController* customers = restaurant->Customers();
                if (camera && customers && customers->defaultCameraTransform)
                    camera->TranslateTo(customers->defaultCameraTransform.Get(), nullptr, true);
                // The old level is destroyed before the next is created, and the transition is
                // lifted only after both, so the player doesn't see the swap.
                restaurant->DestroyLevel();
            }
            NextLevel();
            GUIManager* g = GUIManager::InstanceIfExist();
            if (CustomUI::ScreenManager* s = g ? g->ScreenManager() : nullptr)
                s->HideTransition(CustomUI::TransitionType::Boss, nullptr);
        };
        if (screens)
            screens->ShowTransition(CustomUI::TransitionType::Boss, covered);
        else
            covered();
        // Returning here keeps the ordinary route from creating a second level and from opening
        // the hub.
        return;
    }
    NextLevel();
    if (GameSettings::Instance()->showHubAfterDayResult)
        if (IRestaurant* restaurant = GameManager::RestaurantIfAny()) restaurant->ShowHub(nullptr);
}

}  // namespace kitchen
