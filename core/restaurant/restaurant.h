#pragma once

#include <functional>
#include <memory>

#include "core/camera/camera_controller.h"
#include "core/level/level.h"
#include "core/player/player_controller.h"
#include "core/recipes/i_recipe.h"
#include "core/recipes/recipe_day_set.h"
#include "core/game/i_restaurant.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "world/customers/cook_controller.h"
#include "world/customers/customer_controller.h"
#include "world/customers/fog_controller.h"

namespace kitchen {

// Runs the game loop: for each order it brings the customer, generates the
// recipe of the current level number, shows the order screen and keeps a
// level; on cooking it builds a fresh level behind a transition and starts
// it; at Finish it rates the dish, pays the coins, records the day and
// shows the result.
class Restaurant : public engine::Component, public IRestaurant {
public:
    engine::Ref<CustomerController> customerController;
    engine::Ref<CookController> cookController;
    engine::Ref<FogController> fogController;
    engine::Ref<CameraController> cameraController;
    engine::Ref<PlayerController> playerController;

    engine::ReactiveProperty<Level*>* CurrentLevel() override { return &_currentLevel; }
    Level* Current() const { return _currentLevel.Value(); }
    const std::shared_ptr<IRecipe>& CurrentRecipe() const { return currentRecipe; }
    const IRecipeDaySet* CurrentRecipeSet() const { return currentRecipeSet; }

    void ShowNewCustomer() override;
    void ShowOrderCustomer();
    void ShowRewardCustomer();
    void StartCooking() override;
    const LevelOutcome* LastOutcome() const override { return _hasOutcome ? &_lastOutcome : nullptr; }
    // Builds the level of the current recipe; false, with an error, when
    // no level can be built. For cooking, a level that has nothing to play
    // (no kitchen, or no stage of its recipe built) is refused as well; a
    // preview keeps it.
    bool CreateLevel(bool forCooking = false);
    void DestroyLevel();
    void SubscribeLevel(Level* level);
    void ProcessLevelResult(Level* level, std::function<void()> callback);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GenerateCurrentRecipe();
    void StartLevelOnce(Level* level);
    // A level that cannot be built is refused and the result follows.
    void ShowResultOfUnplayableLevel();
    void OnLevelFinished(Level* level);

    engine::ReactiveProperty<Level*> _currentLevel{nullptr};
    engine::DisposableSlot _levelCompositeDisposable;
    std::shared_ptr<IRecipe> currentRecipe;
    const IRecipeDaySet* currentRecipeSet = nullptr;
    LevelOutcome _lastOutcome;
    bool _hasOutcome = false;
};

}  // namespace kitchen
