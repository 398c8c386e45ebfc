/*
 * Gives the boss screens null-tolerant access to the running restaurant, plus the shared
 * transition and timer helpers. The lookups build on one another, starting at Restaurant(), so a
 * missing link anywhere comes out as null and callers need only one test.
 */
#include "world/showdown/boss_screens_common.h"

#include <utility>

#include "core/game/game_manager.h"
#include "engine/core/find_objects.h"
#include "engine/reactive/rx.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "world/customers/customer.h"
#include "world/customers/customer_controller.h"
#include "world/showdown/boss_customer.h"
#include "world/showdown/boss_hub_scene.h"

namespace kitchen::showdown {

IRestaurant* Restaurant() {
    return GameManager::RestaurantIfAny();
}

CustomerController* Customers() {
    IRestaurant* restaurant = Restaurant();
    return restaurant ? restaurant->Customers() : nullptr;
}

CameraController* Camera() {
    IRestaurant* restaurant = Restaurant();
    return restaurant ? restaurant->RestaurantCamera() : nullptr;
}

// Also null when a customer is being served but has no BossCustomer component, which is how an
// ordinary customer is told apart.
BossCustomer* CurrentBoss() {
    CustomerController* customers = Customers();
    Customer* customer = customers ? customers->CurrentCustomer() : nullptr;
    return customer ? customer->GetComponent<BossCustomer>() : nullptr;
}

BossHubScene* CurrentBossHub() {
    IRestaurant* restaurant = Restaurant();
    // The cast turns any other kind of hub scene into null.
    return restaurant ? dynamic_cast<BossHubScene*>(restaurant->CurrentHubScene()) : nullptr;
}

void BossTransition(bool show, std::function<void()> then) {
    GUIManager* gui = GUIManager::InstanceIfExist();
    CustomUI::ScreenManager* screens = gui ? gui->ScreenManager() : nullptr;
    if (!screens) {
        // The step runs inside this call here, so callers must have their state ready before
        // calling BossTransition.
        if (then) then();
        return;
    }
    if (show)
        screens->ShowTransition(CustomUI::TransitionType::Boss, std::move(then));
    else
        screens->HideTransition(CustomUI::TransitionType::Boss, std::move(then));
}

void After(engine::Component& owner, float seconds, std::function<void()> action,
           engine::CompositeDisposable* group) {
    // The action is called without a test for emptiness, unlike the step in BossTransition, so
    // callers must pass a real function.
    engine::Disposable timer = engine::Rx::Timer(seconds).Subscribe([action = std::move(action)] { action(); });
    if (group)
        timer.AddTo(*group);
    else
        timer.AddTo(&owner);
}

void WriteBoss(const BossCustomer& boss, engine::Text* nameLabel, engine::Image* iconImage) {
    if (nameLabel) nameLabel->SetText(boss.Name());
    if (iconImage) iconImage->SetSprite(boss.Icon());
}

}  // namespace kitchen::showdown
