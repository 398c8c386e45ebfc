#include "content/scenes.h"

#include "content/content_room_templates.h"
#include "content/customer_art.h"
#include "content/hub_art.h"
#include "content/kitchen_art.h"
#include "content/register_all.h"
#include "content/tournament_templates.h"
#include "content/ui_art.h"
#include "content/ui_templates.h"
#include "core/application/application_manager.h"
#include "core/assets/resource_manager.h"
#include "core/boot/loading_screen.h"
#include "core/boot/plovix_load_progress.h"
#include "core/camera/camera_controller.h"
#include "core/game/game_manager.h"
#include "core/player/player_controller.h"
#include "core/restaurant/restaurant.h"
#include "core/settings/level_result_settings.h"
#include "foundation/feedback/game_feedbacks.h"
#include "core/sdk/plovix_manager.h"
#include "foundation/audio/audio_manager_pro.h"
#include "foundation/audio/background_music_controller.h"
#include "foundation/debug/custom_gui.h"
#include "foundation/pools/pool_manager.h"
#include "economy/badges/badge_controller.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "world/customers/cook_controller.h"
#include "world/customers/customer_controller.h"
#include "world/customers/fog_controller.h"
#include "world/customers/wardrobe_controller.h"

namespace kitchen::content {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

const Vector3 kHubsPosition{0.0f, -kCounterTop, 2500.0f};
constexpr float kHubFlightSeconds = 1.2f;

GameObject* Spot(GameObject& parent, const char* name, const Vector3& position) {
    GameObject* go = GameObject::Create(name, parent.GetTransform());
    go->GetTransform()->SetLocalPosition(position);
    return go;
}

// The four fog looks: barely any over the kitchen, a cool blue haze over the
// far hubs, and their Halloween dusk; the hub's fades in with the flight.
FogController* AddFog(GameObject& root) {
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogMode = engine::FogMode::ExponentialSquared;
    auto* fog = root.AddComponent<FogController>();
    const engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    using State = FogController::State;
    fog->stateInfos = {
        {State::Default, 0.0006f, engine::Color(1.0f, 0.93f, 0.82f), {0.0f, ease, kHubFlightSeconds}},
        {State::Hub, 0.0011f, engine::Color(0.62f, 0.78f, 0.95f), {0.0f, ease, kHubFlightSeconds}},
        {State::DefaultHalloween, 0.0009f, engine::Color(0.45f, 0.3f, 0.55f), {0.0f, ease, kHubFlightSeconds}},
        {State::HubHalloween, 0.0013f, engine::Color(0.95f, 0.55f, 0.2f), {0.0f, ease, kHubFlightSeconds}},
    };
    return fog;
}

template <class T>
void Service(GameObject& root, const char* name) {
    GameObject::Create(name, root.GetTransform())->AddComponent<T>();
}

// The loading screen over a bar whose fill grows from the left, and the
// services that live for the whole run: the SDK wrapper, the object pools, the
// sound and the debug layer, which listens for its gesture from the start.
void BuildLoadingScene() {
    GameObject* services = GameObject::Create("Services");
    engine::DontDestroyOnLoad(services);
    Service<PlovixManager>(*services, "PlovixManager");
    Service<OstrelPoolManager::PoolManager>(*services, "PoolManager");
    Service<CustomGUI>(*services, "CustomGUI");
    Service<AudioManagerPro>(*services, "AudioManagerPro");

    GameObject* root = GameObject::Create("LoadingScreen");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
    root->AddComponent<LoadingScreen>();
    auto* bar = root->AddComponent<PlovixLoadProgress>();
    bar->initialWidthBlablabla = 600.0f;

    engine::Image* background = AddPanel(*root, "Background", Vector2(0.5f), Vector2(0.0f), Vector2(0.0f),
                                          ui_palette::kScreen);
    background->SetSprite(nullptr);
    auto* stretched = background->GetRectTransform();
    stretched->SetAnchors(Vector2(0.0f), Vector2(1.0f));
    stretched->SetSizeDelta(Vector2(0.0f));
    engine::Image* title = AddPanel(*root, "Title", Vector2(0.5f, 0.6f), Vector2(0.0f), Vector2(760.0f, 260.0f),
                                    ui_palette::kButton);
    AddLabel(*title->GetGameObject(), "Name", "Kitchen", 120.0f, ui_palette::kLabelOnButton);
    engine::Image* back = AddPanel(*root, "BarBack", Vector2(0.5f, 0.2f), Vector2(0.0f), Vector2(640.0f, 100.0f),
                                   ui_palette::kBarBack);
    AddLabel(*AddRect(*root, "Loading", Vector2(0.5f, 0.2f), Vector2(0.0f, 110.0f), Vector2(640.0f, 80.0f))
                  ->GetGameObject(),
             "Text", "Loading", 56.0f);
    (void)back;

    GameObject* mask = GameObject::Create("Fill", root->GetTransform());
    auto* rect = mask->AddComponent<engine::RectTransform>();
    rect->SetAnchors(Vector2(0.5f, 0.2f), Vector2(0.5f, 0.2f));
    rect->SetPivot(Vector2(0.0f, 0.5f));
    rect->SetSizeDelta(Vector2(0.0f, 60.0f));
    rect->SetAnchoredPosition(Vector2(-bar->initialWidthBlablabla * 0.5f, 0.0f));
    auto* fill = mask->AddComponent<engine::Image>();
    fill->SetSprite(RoundedPanelSprite());
    fill->SetColor(ui_palette::kBarFill);
    bar->maskTransform = rect;
}

// The restaurant: the kitchen with its camera, the customer's counter and
// the cook's places, the interface root, and the managers that run the loop.
void BuildMainScene() {
    // The settings the loop reads later are read now, while the loading
    // screen is up, rather than in the middle of a level.
    ResourceManager::Instance();
    LevelResultSettings::Instance();
    GameFeedbacks::Instance();

    GameObject* kitchen = CreateKitchenView();
    engine::Camera* camera = engine::Camera::GetMain();

    GameObject* gui = engine::Instantiate(engine::Assets::Load<GameObject>(kGuiRootPath));
    (void)gui;

    // The menu buttons' badges: whether what lies behind them can be bought.
    GameObject* badgesObject = GameObject::Create("BadgeController");
    badgesObject->SetActive(false);
    auto* badges = badgesObject->AddComponent<BadgeController>();
    badges->shopItemTypes = {ItemType::Knife, ItemType::Kitchen, ItemType::TablewarePack, ItemType::FryingPan,
                             ItemType::Blender};
    badges->wardrobeItemTypes = {ItemType::CookBody, ItemType::CookHead, ItemType::CookExtra};
    badgesObject->SetActive(true);

    GameObject* app = GameObject::Create("ApplicationManager");
    app->AddComponent<ApplicationManager>();
    GameObject::Create("BackgroundMusicController", app->GetTransform())->AddComponent<BackgroundMusicController>();

    GameObject* restaurantObject = GameObject::Create("Restaurant");
    restaurantObject->SetActive(false);
    auto* restaurant = restaurantObject->AddComponent<Restaurant>();
    auto* cameraController = (camera ? camera->GetGameObject() : restaurantObject)->AddComponent<CameraController>();
    cameraController->currentCamera = camera;
    if (camera) cameraController->rootCameraTransform = camera->GetTransform();
    restaurant->cameraController = cameraController;
    // The hubs stand far behind the counter, the camera flying out over the
    // day's one and back to the order.
    GameObject* hubs = Spot(*kitchen, "Hubs", kHubsPosition);
    restaurant->hubSceneTransform = hubs->GetTransform();
    GameObject* hubCamera = Spot(*kitchen, "HubCamera", kHubsPosition + kHubCameraOffset);
    hubCamera->GetTransform()->SetLocalRotation(engine::Quaternion(glm::radians(Vector3(kHubCameraPitch, 0.0f, 0.0f))));
    restaurant->moveToHubTransforms.emplace_back(hubCamera->GetTransform());
    restaurant->moveToHubSettings.duration = kHubFlightSeconds;
    restaurant->moveFromHubSettings.duration = kHubFlightSeconds;
    restaurant->contentRoomTemplate = engine::Assets::Load<GameObject>(kContentRoomPath);
    restaurant->contentRoomTransform = Spot(*kitchen, "ContentRoom", kContentRoomPosition)->GetTransform();
    restaurant->rewardCustomerIngredientsTransform = camera ? camera->GetTransform() : nullptr;
    restaurant->tournamentSceneTransform = Spot(*kitchen, "Tournament", kTournamentPosition)->GetTransform();
    restaurant->playerController = GameObject::Create("PlayerController", restaurantObject->GetTransform())
                                       ->AddComponent<PlayerController>();

    // The guests' counter stands apart from the kitchen's stations; the
    // camera flies there for every order, and the dish follows for the meal.
    GameObject* counter = CreateCustomersAndCook(restaurantObject->GetTransform());
    counter->GetTransform()->SetPosition(kCounterPosition);
    restaurant->customerController = counter->GetComponentInChildren<CustomerController>(true);
    restaurant->cookController = counter->GetComponentInChildren<CookController>(true);
    restaurant->wardrobeController = counter->GetComponentInChildren<WardrobeController>(true);
    restaurant->resultTablewareContainerTransform = counter->GetTransform()->Find(kDishSpotName);
    restaurant->fogController = AddFog(*restaurantObject);
    restaurantObject->SetActive(true);

    GameObject* game = GameObject::Create("GameManager");
    game->SetActive(false);
    game->AddComponent<GameManager>()->restaurant = restaurant;
    game->SetActive(true);
}

}  // namespace

void RegisterScenes() {
    RegisterAll();
    engine::SceneManager::RegisterScene(kLoadingSceneName, BuildLoadingScene);
    engine::SceneManager::RegisterScene(LoadingScreen::kMainSceneName, BuildMainScene);
}

}  // namespace kitchen::content
