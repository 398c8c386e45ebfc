#pragma once

#include "core/game/i_restaurant.h"
#include "engine/core/object.h"
#include "foundation/singletons/scene_singleton.h"

namespace kitchen {

// Starts the game flow when the main scene starts and moves the current
// level number forward or back, each time asking the restaurant for the
// next customer.
class GameManager : public SceneSingleton<GameManager> {
public:
    // The factor every ingredient object multiplies its maximal cut count by.
    static inline float coeff = 1.0f;

    // Copied into coeff when the object wakes.
    float cutCoeff = 1.0f;
    // The restaurant director of the scene.
    engine::Ref<IRestaurant> restaurant;

    IRestaurant* CurrentRestaurant() const { return restaurant.Get(); }
    // The scene's restaurant; none when there is no game manager or no
    // restaurant yet.
    static IRestaurant* RestaurantIfAny() {
        GameManager* game = InstanceIfExist();
        return game ? game->CurrentRestaurant() : nullptr;
    }

    // Asks for the first customer, then seeds the fridge queue from the
    // default ingredients when none is stored.
    void StartGameFlow();
    // Level number + 1, then the next customer.
    void CreateNextLevel();
    // Level number - 1, then the next customer; nothing at the first level.
    void CreatePrevLevel();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowNewCustomer();
};

}  // namespace kitchen
