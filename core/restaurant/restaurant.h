#pragma once

#include <functional>
#include <memory>

#include <vector>

#include "core/camera/camera_controller.h"
#include "core/camera/camera_translate_settings.h"
#include "core/camera/translate_camera_settings.h"
#include "core/tableware/translate_settings.h"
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
#include "world/customers/wardrobe_controller.h"
#include "world/content/content_room.h"
#include "world/hubs/i_hub_screen.h"
#include "world/hubs/hub_scene.h"
#include "world/hubs/kinds/hub_type.h"

namespace kitchen {

// Runs the game loop: for each order it brings the customer, generates the
// recipe of the current level number, shows the order screen and keeps a
// level; on cooking it builds a fresh level behind a transition and starts
// it; at Finish it rates the dish, pays the coins, records the day and
// shows the result.
class Restaurant : public engine::Component, public IRestaurant {
public:
    engine::Ref<CustomerController> customerController;
    engine::Ref<WardrobeController> wardrobeController;
    engine::Ref<CookController> cookController;
    engine::Ref<FogController> fogController;
    engine::Ref<CameraController> cameraController;
    engine::Ref<PlayerController> playerController;
    // Where the finished dish is moved to at the customer, and how.
    engine::Ref<engine::Transform> resultTablewareContainerTransform;
    TranslateSettings resultTranslateSettings;
    CameraTranslateSettings newCustomerCameraTranslateSettings;
    engine::Ref<engine::Transform> hubSceneTransform;
    float hubWidth = 1500.0f;
    engine::Ref<engine::Transform> rewardCustomerIngredientsTransform;
    CameraTranslateSettings rewardCustomerIngredientsCameraTranslateSettings;
    engine::Ref<engine::Transform> tournamentSceneTransform;
    engine::Ref<engine::GameObject> contentRoomTemplate;
    engine::Ref<engine::Transform> contentRoomTransform;
    // The camera's flights into the hub view and back.
    TranslateCameraSettings moveToHubSettings;
    std::vector<engine::Ref<engine::Transform>> moveToHubTransforms;
    TranslateCameraSettings moveFromHubSettings;
    std::vector<engine::Ref<engine::Transform>> moveFromHubTransforms;

    // The player's cook's camera anchor when the cook is on, else the customer's.
    engine::Transform* DefaultCameraTarget() const;
    // The hub scene of the day, none when no hub was made.
    kitchen::HubScene* CurrentHubScene() const override;
    bool IsAnyHubUpgradeAvailable() const override;
    // The last point of the camera's flight to the hub.
    engine::Transform* HubCameraTransform() const override;
    float HubWidth() const override { return hubWidth; }

    engine::ReactiveProperty<Level*>* CurrentLevel() override { return &_currentLevel; }
    Level* Current() const { return _currentLevel.Value(); }
    const std::shared_ptr<IRecipe>& CurrentRecipe() const { return currentRecipe; }
    const IRecipeDaySet* CurrentRecipeSet() const { return currentRecipeSet; }

    void ShowNewCustomer() override;
    void ShowOrderCustomer() override;
    void ShowRewardCustomer();
    void ShowRewardIngredientsCustomer();
    void StartCooking() override;
    CameraController* RestaurantCamera() const override { return cameraController.Get(); }
    CustomerController* Customers() const override { return customerController.Get(); }
    const LevelOutcome* LastOutcome() const override { return _hasOutcome ? &_lastOutcome : nullptr; }
    // Outcomes so far: one more each time an order ends, played or not.
    int OutcomeCount() const { return _outcomeCount; }
    // Builds the level of the current recipe; false, with an error, when
    // no level can be built. For cooking, a level that has nothing to play
    // (no kitchen, or no stage of its recipe built) is refused as well; a
    // preview keeps it.
    bool CreateLevel(bool forCooking = false);
    void DestroyLevel() override;
    void SubscribeLevel(Level* level);
    // The dish goes to the customer and the camera follows; a premium dish
    // counts as perfect. Nothing moves on the boss hub.
    void FinishLevel(Level* level);
    // The hub scenes of the day's hub list, the requested one current and
    // the others beside it and switched off; nothing when it is current.
    void CreateHub(HubType type);
    void DestroyHub() override;
    void SwitchOrderedHubs(bool active);
    void UpdateHubCustomers();
    // The hub view: the camera flies out, the hub popup opens over every hub
    // scene; closing it flies back (or fades, when the player browsed to
    // another hub) and gives the order screen back.
    void ShowHub(std::function<void()> callback) override;
    void HideHub(std::function<void()> callback) override;
    void ShowWardrobe() override;
    void HideWardrobe() override;
    void ShowTournamentScene() override;
    void RebuildLevel() override;
    CookController* PlayerCookController() const override { return cookController.Get(); }
    WardrobeController* WardrobeView() const override { return wardrobeController.Get(); }
    void HideTournamentScene() override;
    // Switches the hubs, the cook, the customers and the level on or off.
    void SwitchRestaurant(bool active) override;
    ContentRoom* CreateContentRoom() override;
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
    bool OnBossHub() const;
    void SwitchMusic(bool cooking);
    // The order bubble is gone: build the level and show the game screen.
    void BeginCooking();
    bool IsHalloweenDay() const;
    void RestoreOrderScreen();

    engine::ReactiveProperty<Level*> _currentLevel{nullptr};
    engine::DisposableSlot _levelCompositeDisposable;
    std::shared_ptr<IRecipe> currentRecipe;
    const IRecipeDaySet* currentRecipeSet = nullptr;
    std::vector<engine::Ref<kitchen::HubScene>> _hubScenes;
    int _currentHubIndex = -1;
    bool _isFirstHubCustomersUpdate = true;
    IHubScreen* _hubScreen = nullptr;
    LevelOutcome _lastOutcome;
    bool _hasOutcome = false;
    int _outcomeCount = 0;
};

}  // namespace kitchen
