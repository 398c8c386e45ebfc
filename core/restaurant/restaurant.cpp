/*
 * Drives the restaurant loop from a customer's arrival to the paid result. ShowNewCustomer picks
 * the kind of visit, StartCooking and BeginCooking replace the preview level with a playable one,
 * and the level's Finish state leads through OnLevelFinished to the rating, the coins and the next
 * screen. The current level, the recipe with its day set and the hub list with its index are
 * shared by nearly all steps, so GenerateCurrentRecipe has to run before code that reads the
 * recipe or its set. Much of the work continues in callbacks, which hold an engine::Ref to the
 * restaurant and test it first.
 */
#include "core/restaurant/restaurant.h"

#include <algorithm>
#include <memory>

#include "core/day/day_progress_controller.h"
#include "core/level/food_decoration_level_stage_rating.h"
#include "core/level/level_manager.h"
#include "core/recipes/recipe_manager.h"
#include "core/recipes/stages/drink_recipe_stage.h"
#include "core/sdk/plovix_manager.h"
#include "core/settings/level_result_settings.h"
#include "core/settings/game_settings.h"
#include "economy/shop/shop_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/audio/background_music_controller.h"
#include "foundation/debug/debug_options.h"
#include "foundation/ui/popups/popup.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "screens/menu/customer_screen.h"
#include "screens/results/result_screen.h"
#include "stations/serving/bead_sort/bead_sort_level_stage.h"
#include "world/customers/customer.h"
#include "world/showdown/boss_hub_scene.h"
#include "world/hubs/hub_manager.h"
#include "world/tournament/tournament_manager.h"

namespace kitchen {

namespace {

using CustomUI::ScreenType;
using CustomUI::TransitionType;

// Read afresh on each call, so a value taken before the statistics advance differs from one taken
// after. Analytics calls add one to it: level number 0 is tracked as level 1.
int LevelNumber() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }

bool IsBossDay(const IRecipeDaySet* set) { return set && set->HubType() == HubType::Boss; }

// Null when there is no GUI. Callers then skip the transition and run its callback directly, so
// the flow still moves on.
CustomUI::ScreenManager* Screens() {
    GUIManager* gui = GUIManager::InstanceIfExist();
    return gui ? gui->ScreenManager() : nullptr;
}

// Has to be asked before the next ShowScreen call, because it looks at the screen that is shown at
// this moment.
bool ContentUnlockShown() {
    CustomUI::ScreenManager* screens = Screens();
    CustomUI::Screen* shown = screens ? screens->ActualScreen() : nullptr;
    return shown && shown->currentScreenType == ScreenType::ContentUnlockScreen;
}

// Step ids for TryTrackTutorialStep: the first is sent when the camera has arrived at the hub, the
// second as soon as HideHub starts.
constexpr int kTutorialHubShow = 34;
constexpr int kTutorialHubPressDay = 35;

// Drops unset points and keeps the order of the rest, so a gap in the configured list shortens the
// flight. The result can be empty.
std::vector<engine::Transform*> Path(const std::vector<engine::Ref<engine::Transform>>& refs) {
    std::vector<engine::Transform*> path;
    for (const auto& ref : refs)
        if (ref) path.push_back(ref.Get());
    return path;
}

// Null when there is no GUI or when the shown screen is of another kind; the hub code then leaves
// the screen alone.
CustomerScreen* ShownOrderScreen() {
    CustomUI::ScreenManager* screens = Screens();
    return screens ? dynamic_cast<CustomerScreen*>(screens->ActualScreen()) : nullptr;
}

UIValueCounter* CoinsCounter() { return GUIManager::CoinsCounter(); }

}  // namespace

void Restaurant::Awake() {
    if (CameraController* camera = cameraController.Get())
        if (engine::Transform* target = DefaultCameraTarget()) camera->TranslateTo(target, nullptr, true);
    if (FogController* fog = fogController.Get()) fog->SetState(FogController::State::Default, true);
}

// The settings flag alone decides. With the cook enabled but no cook controller set the answer is
// null, not the customer's anchor.
engine::Transform* Restaurant::DefaultCameraTarget() const {
    if (GameSettings::Instance()->isPlayerCookAvailable) {
        const CookController* cook = cookController.Get();
        return cook ? cook->cameraTransform.Get() : nullptr;
    }
    const CustomerController* customers = customerController.Get();
    return customers ? customers->defaultCameraTransform.Get() : nullptr;
}

// An index of -1 means that no hub is current. A valid index can still give null if the reference
// in that slot is empty.
kitchen::HubScene* Restaurant::CurrentHubScene() const {
    if (_currentHubIndex < 0 || _currentHubIndex >= static_cast<int>(_hubScenes.size())) return nullptr;
    return _hubScenes[static_cast<size_t>(_currentHubIndex)].Get();
}

bool Restaurant::IsAnyHubUpgradeAvailable() const {
    for (const auto& hub : _hubScenes)
        if (hub && hub->IsAnyUpgradeAvailable()) return true;
    return false;
}

// Searches from the back and skips unset points, so for the points A, B and an empty one it gives
// B. That is also the last point Path keeps, where the flight in ShowHub ends.
engine::Transform* Restaurant::HubCameraTransform() const {
    for (auto it = moveToHubTransforms.rbegin(); it != moveToHubTransforms.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

// Judged by the class of the current hub scene, not by the day set, so it is false until CreateHub
// has made that scene.
bool Restaurant::OnBossHub() const { return dynamic_cast<const BossHubScene*>(CurrentHubScene()) != nullptr; }

// The boss hub wins over the argument: its music plays both while ordering and while cooking. Call
// this after CreateHub, or the choice is made from the previous hub.
void Restaurant::SwitchMusic(bool cooking) {
    using Music = BackgroundMusicController::MusicType;
    BackgroundMusicController* music = BackgroundMusicController::InstanceIfExist();
    if (!music) return;
    music->SwitchMusic(OnBossHub() ? Music::Boss : (cooking ? Music::Gameplay : Music::Main), false);
}

void Restaurant::OnDestroy() {
    if (FogController* fog = fogController.Get()) fog->SetState(FogController::State::Default, true);
    _levelCompositeDisposable.Dispose();
}

// Refreshes the recipe and its day set together so that they belong to each other. The set is a
// plain pointer that this class does not own, and it can be null; the recipe is shared.
void Restaurant::GenerateCurrentRecipe() {
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    currentRecipe = RecipeManager::Instance()->GetCurrentRecipe(set, day);
    currentRecipeSet = set;
}

// The level just played is still the current one here, and its recipe decides which visit follows.
// Before the first level there is no recipe, so the order customer comes.
void Restaurant::ShowNewCustomer() {
    Level* played = Current();
    // Mixing the recipe with nullptr makes the conditional yield a temporary shared pointer, and
    // the const reference extends its life to the end of the method. The recipe therefore stays
    // valid whatever happens to the level below.
    const std::shared_ptr<IRecipe>& playedRecipe = played ? played->CurrentRecipe() : nullptr;
    if (playedRecipe && playedRecipe->ShowRewardCustomer()) {
        ShowRewardCustomer();
    } else if (playedRecipe && playedRecipe->ShowRewardIngredients()) {
        // The offer is checked against the day and hub of the recipe that is due now, not of the
        // one just played, so the members are refreshed first.
        GenerateCurrentRecipe();
        const bool offered = currentRecipeSet && ShopManager::Instance()->RewardIngredientsData().CheckIngredients(
                                                     currentRecipeSet->DayEventType(), currentRecipeSet->HubType(), 3);
        if (offered)
            ShowRewardIngredientsCustomer();
        else
            ShowOrderCustomer();
    } else {
        ShowOrderCustomer();
    }
    // The visuals follow the day set left by the branch above. ShowRewardCustomer does not
    // generate a recipe, so after it this is still the set from the last generation.
    const bool halloween = currentRecipeSet && currentRecipeSet->DayEventType() == DayEventType::Halloween;
    for (const auto& hub : _hubScenes)
        if (hub) hub->SetVisual(halloween ? kitchen::HubScene::VisualType::Halloween : kitchen::HubScene::VisualType::Default);
    if (FogController* fog = fogController.Get())
        fog->SetState(halloween ? FogController::State::DefaultHalloween : FogController::State::Default, true);
}

void Restaurant::ShowRewardCustomer() {
    // Read before ShowScreen replaces the shown screen; afterwards the answer would be about the
    // reward screen.
    const bool unlockShown = ContentUnlockShown();
    GUIManager::ShowScreen(ScreenType::RewardCustomer, nullptr, nullptr);
    CustomerController* customers = customerController.Get();
    if (unlockShown)
        if (CameraController* camera = cameraController.Get(); camera && customers)
            camera->TranslateTo(customers->defaultCameraTransform.Get(), &newCustomerCameraTranslateSettings, true);
    if (customers) customers->ShowRewardCustomer(nullptr);
}

void Restaurant::ShowRewardIngredientsCustomer() {
    const bool unlockShown = ContentUnlockShown();
    GUIManager::ShowScreen(GameSettings::Instance()->useNewRewardIngredients ? ScreenType::GetIngredientScreen
                                                                               : ScreenType::RewardIngredientsScreen,
                           nullptr, nullptr);
    CustomerController* customers = customerController.Get();
    // Coming from the unlock screen, the camera is first put at the customer so that the move to
    // the ingredients starts from there. Otherwise it starts from wherever the camera is.
    if (CameraController* camera = cameraController.Get()) {
        if (unlockShown && customers) camera->TranslateTo(customers->defaultCameraTransform.Get(), nullptr, true);
        camera->TranslateTo(rewardCustomerIngredientsTransform.Get(), &rewardCustomerIngredientsCameraTranslateSettings,
                            false);
    }
    if (customers) customers->ShowRewardIngredientsCustomer(nullptr);
}

void Restaurant::ShowOrderCustomer() {
    // Everything below reads the recipe or its set: the choice of screen, the first-of-day test,
    // the boss flag and the hub type.
    GenerateCurrentRecipe();
    if (currentRecipe) DebugOptions::Current().SetRecipeType(EnumToString(currentRecipe->ResultType()));
    // Taken before the new screen opens. It later decides whether the camera jumps to its target
    // or travels there.
    const bool unlockShown = ContentUnlockShown();
    // The day-event popup may open unless a day result was just shown.
    GUIManager::ShowScreen(IsBossDay(currentRecipeSet) ? ScreenType::ShowdownStart : ScreenType::CustomerScreen,
                           [](CustomUI::Screen* screen) {
                               if (auto* order = dynamic_cast<CustomerScreen*>(screen))
                                   order->SetCanShowEvent(!ResultScreen::IsDayResultScreenShown);
                           },
                           nullptr);
    // Position 0 in the day set starts a new day, so the results stored for the previous day are
    // cleared before ProcessLevelResult writes new ones by position.
    const bool firstOfDay = currentRecipeSet && currentRecipe && currentRecipeSet->IndexOf(currentRecipe.get()) == 0;
    if (firstOfDay) DayProgressController::ClearData();
    if (CustomerController* customers = customerController.Get()) {
        engine::Ref<Restaurant> self(this);
        // Copied into the callback because the current set may have been regenerated by the time
        // the old customer is hidden. The new customer is made only then, so the two do not
        // overlap.
        const bool boss = IsBossDay(currentRecipeSet);
        customers->HideCustomer(false, [self, boss] {
            CustomerController* c = self ? self->customerController.Get() : nullptr;
            if (!c) return;
            if (boss)
                c->CreateBossCustomer();
            else
                c->ShowNewCustomer();
        });
    }
    if (CameraController* camera = cameraController.Get()) {
        const CookController* cook = cookController.Get();
        // The cook's settings go with the cook's anchor from DefaultCameraTarget; without a cook
        // the restaurant's own settings are used.
        const CameraTranslateSettings* settings = GameSettings::Instance()->isPlayerCookAvailable && cook
                                                      ? &cook->CameraTranslateSettings()
                                                      : &newCustomerCameraTranslateSettings;
        camera->TranslateTo(DefaultCameraTarget(), settings, unlockShown);
    }
    if (currentRecipeSet) CreateHub(currentRecipeSet->HubType());
    // The flag makes the first order fill the hubs even in the middle of a day; after that only
    // the first order of a day does. CreateHub has to come first, since the update walks the
    // scenes it made.
    if (_isFirstHubCustomersUpdate || firstOfDay) {
        UpdateHubCustomers();
        _isFirstHubCustomersUpdate = false;
    }
    // The first order builds a preview of the stations; later orders keep the level just played.
    if (!Current()) CreateLevel();
    // Placed after CreateHub because the choice of music depends on the hub that is now current.
    SwitchMusic(false);
    if (CookController* cook = cookController.Get()) cook->ShowCook();
    // While the order is shown the level is only a backdrop, so its stage parts are hidden,
    // whether it is a new preview or the level just played.
    if (Level* level = Current()) level->HideStageComponents();
}

// Starts the cook and the camera moving, then waits for the order emoji to hide before
// BeginCooking builds the level. Without a customer there is nothing to wait for and it begins at
// once.
void Restaurant::StartCooking() {
    SwitchMusic(true);
    PlovixManager::Instance()->TrackLevelStarted(LevelNumber() + 1);
    CookController* cook = cookController.Get();
    if (cook) cook->TranslateCookToStartLevelPosition(nullptr);
    if (CameraController* camera = cameraController.Get(); camera && cook)
        camera->TranslateTo(cook->startLevelCameraTransform.Get(), &cook->CameraTranslateSettings(), false);
    engine::Ref<Restaurant> self(this);
    // The game screen loads in the background from the next frame.
    StartCoroutine([](engine::Ref<Restaurant> r) -> engine::Routine {
        co_await engine::NextFrame{};
        if (CustomUI::ScreenManager* screens = r ? Screens() : nullptr) screens->LoadScreenAsync(ScreenType::GameScreen);
    }(self));
    CustomerController* customers = customerController.Get();
    Customer* customer = customers ? customers->CurrentCustomer() : nullptr;
    if (!customer) {
        BeginCooking();
        return;
    }
    customer->HideRecipeEmoji(true, [self] {
        if (self) self->BeginCooking();
    });
}

void Restaurant::BeginCooking() {
    if (UIValueCounter* coins = CoinsCounter()) coins->Hide(false);
    // Generated again because the first stage is inspected before CreateLevel, which does its own
    // generation.
    GenerateCurrentRecipe();
    std::shared_ptr<IRecipeStage> first;
    // A recipe that opens with a drink goes straight to the game screen, without a transition,
    // without hiding the cook and without blocking input. Any other recipe takes the covered path
    // below.
    const bool drinkFirst = currentRecipe && currentRecipe->TryGetStage(0, first) &&
                            dynamic_cast<const DrinkRecipeStage*>(first.get()) != nullptr;
    engine::Ref<Restaurant> self(this);
    if (drinkFirst) {
        // Ends what the camera is still running, such as the move begun in StartCooking, so that
        // it does not compete with the level for the camera.
        if (CameraController* camera = cameraController.Get()) camera->StopAllCoroutines();
        if (!CreateLevel(true)) {
            ShowResultOfUnplayableLevel();
            return;
        }
        // Shared by the copies of the callback, so the level starts once even if the screen
        // reports itself shown more than once.
        auto started = std::make_shared<bool>(false);
        GUIManager::ShowScreen(ScreenType::GameScreen, nullptr, [self, started](CustomUI::Screen*) {
            if (!self || *started) return;
            *started = true;
            self->StartLevelOnce(self->Current());
        });
        return;
    }
    // Input stays blocked from here until the game screen is shown or the level is refused. Both
    // exits must release it with the same owner.
    GUIManager::InputDisable(this);
    // Chosen once and captured, so the transition that is hidden is the same kind as the one that
    // was shown.
    const TransitionType transition = OnBossHub() ? TransitionType::Boss : TransitionType::Fade;
    // Runs while the transition covers the view: the old level is swapped, the cook hidden and the
    // camera placed where the player cannot see the jumps.
    auto covered = [self, transition] {
        if (!self) return;
        if (CameraController* camera = self->cameraController.Get()) camera->StopAllCoroutines();
        if (CookController* cook = self->cookController.Get()) cook->HideCook();
        if (!self->CreateLevel(true)) {
            GUIManager::InputEnable(self.Get());
            if (CustomUI::ScreenManager* screens = Screens()) screens->HideTransition(transition, nullptr);
            self->ShowResultOfUnplayableLevel();
            return;
        }
        // Puts the camera at the first stage's start before the cover lifts; otherwise the player
        // would see it jump.
        if (Level* level = self->Current()) {
            LevelStage* stage = nullptr;
            if (level->TyrGetLevelStage(0, stage)) stage->SetInitialCameraTransform();
        }
        if (self->OnBossHub())
            if (CustomerController* customers = self->customerController.Get()) customers->SetBossInitialPosition();
        auto started = std::make_shared<bool>(false);
        auto shown = [self, started](CustomUI::Screen*) {
            if (!self || *started) return;
            *started = true;
            GUIManager::InputEnable(self.Get());
            engine::Ref<Level> level(self->Current());
            // The level starts in the frame after the screen is up.
            self->StartCoroutine([](engine::Ref<Restaurant> r, engine::Ref<Level> l) -> engine::Routine {
                co_await engine::NextFrame{};
                if (r && l) r->StartLevelOnce(l.Get());
            }(self, level));
        };
        // Kept as one callable so that the game screen opens the same way after the transition or,
        // with no screen manager, directly.
        auto open = [shown] { GUIManager::ShowScreen(ScreenType::GameScreen, nullptr, shown); };
        if (CustomUI::ScreenManager* screens = Screens())
            screens->HideTransition(transition, open);
        else
            open();
    };
    if (CustomUI::ScreenManager* screens = Screens())
        screens->ShowTransition(transition, covered);
    else
        covered();
}

void Restaurant::ShowResultOfUnplayableLevel() {
    // Nothing was cooked: no coins, but the loop goes on.
    _lastOutcome = LevelOutcome{};
    // This path skips ProcessLevelResult, so no coins are added, no day result is stored and the
    // played flag keeps its default.
    _lastOutcome.levelNumber = LevelNumber();
    _hasOutcome = true;
    ++_outcomeCount;
    GUIManager::ShowScreen(ScreenType::DefaultResultScreen, nullptr, nullptr);
}

// Leaves a level alone that is already in play or finished, so a late or repeated call cannot
// restart it.
void Restaurant::StartLevelOnce(Level* level) {
    if (level && level->CurrentState().Value() != Level::State::GamePlay &&
        level->CurrentState().Value() != Level::State::Finish)
        level->StartLevel();
}

// The replacement is built before the old level is destroyed, so a failed build leaves the old
// level in place. The cooking checks come after the swap: a level refused there has already become
// the current one.
bool Restaurant::CreateLevel(bool forCooking) {
    GenerateCurrentRecipe();
    LevelManager::NewLevelInfo info;
    info.levelNumber = LevelNumber();
    info.recipe = currentRecipe;
    // Filled by the callback through a reference to this local and read in the same condition, so
    // the code relies on TryBuildLevel calling back before it returns. A missing recipe ends the
    // condition before any build is tried.
    Level* created = nullptr;
    if (!info.recipe || !LevelManager::Instance()->TryBuildLevel(info, [&created](Level* l) { created = l; }) ||
        !created) {
        engine::Log::Error("Restaurant: no level can be built for level " + std::to_string(info.levelNumber));
        return false;
    }
    // Order matters: DestroyLevel disposes the subscription slot, so it must precede
    // SubscribeLevel, and subscribing before InitializeLevel means no later state change is
    // missed.
    DestroyLevel();
    SubscribeLevel(created);
    // Clears the listeners of the previous level before the player controller is handed to the new
    // one; clearing afterwards could remove those the new level adds.
    if (PlayerController* player = playerController.Get()) player->RemoveAllListeners();
    // The level becomes readable through CurrentLevel here, before it is initialized, so readers
    // must check its state.
    _currentLevel = created;
    created->InitializeLevel(currentRecipe, cameraController.Get(), playerController.Get());
    // A preview only has to exist, so the checks for a playable level apply to cooking alone.
    if (!forCooking) return true;
    if (created->CurrentState().Value() != Level::State::Initialized) {
        engine::Log::Error("Restaurant: level " + std::to_string(info.levelNumber) +
                           " can't be played: it has no kitchen to stand in");
        return false;
    }
    if (created->CurrentLevelStages().empty()) {
        engine::Log::Error("Restaurant: level " + std::to_string(info.levelNumber) +
                           " can't be played: no stage of its recipe is built");
        return false;
    }
    return true;
}

// Does nothing harmful when there is no level. The subscription goes as well, so the old level can
// no longer trigger a result.
void Restaurant::DestroyLevel() {
    if (Level* level = Current()) engine::Destroy(level->GetGameObject());
    _levelCompositeDisposable.Dispose();
    _currentLevel = nullptr;
}

// Only Finish is acted on. Both references are tested because either object may be gone when the
// state changes.
void Restaurant::SubscribeLevel(Level* level) {
    engine::Ref<Restaurant> self(this);
    engine::Ref<Level> watched(level);
    _levelCompositeDisposable.Set(level->CurrentState().Subscribe([self, watched](const Level::State& state) {
        if (state == Level::State::Finish && self && watched) self->OnLevelFinished(watched.Get());
    }));
}

void Restaurant::OnLevelFinished(Level* level) {
    // Has to come before ProcessLevelResult: it raises a premium dish to 1.0, and the score is
    // adjusted and paid from that value.
    FinishLevel(level);
    engine::Ref<Restaurant> self(this);
    // The result is recorded before this callback runs. A boss hub then continues with its
    // showdown, any other hub with the result screen.
    ProcessLevelResult(level, [self] {
        if (!self) return;
        if (auto* boss = dynamic_cast<BossHubScene*>(self->CurrentHubScene()))
            boss->StartShowdown();
        else
            GUIManager::ShowScreen(ScreenType::DefaultResultScreen, nullptr, nullptr);
        PlovixManager::Instance()->TrackLevelCompleted(LevelNumber() + 1, 0);
    });
}

void Restaurant::FinishLevel(Level* level) {
    // A level without stages gives a null last stage; then there is no dish to move, and off the
    // boss hub only the camera travels.
    const std::vector<LevelStage*> stages = level->CurrentLevelStages();
    LevelStage* last = stages.empty() ? nullptr : stages.back();
    if (const auto* rating = last ? dynamic_cast<const FoodDecorationLevelStageRating*>(last->Rating()) : nullptr;
        rating && rating->IsPremiumUsed()) {
        if (LevelStageRatingController* ratings = level->RatingController()) ratings->SetCorrect();
        level->SetLevelResult(1.0f);
    }
    // Comes after the premium correction, so that a premium dish counts as perfect on the boss hub
    // too.
    if (OnBossHub()) return;
    // A bead-sort level ends on its closed box, any other on the last stage's vessel.
    auto* beadSort = dynamic_cast<BeadSortLevelStage*>(last);
    BeadSortContainersSet* box = beadSort ? beadSort->ContainersSet() : nullptr;
    ITablewareContainer* dish = box ? box : (last ? last->TablewareContainer() : nullptr);
    engine::Transform* place = resultTablewareContainerTransform.Get();
    if (dish && place) {
        // The target keeps the place's x and z, takes the dish's current height and adds the
        // dish's offset. A place at (10, 0, 5), a dish at height 2 and an offset of (0, 1, 0) give
        // (10, 3, 5).
        const engine::Vector3 rest = place->GetPosition();
        engine::Vector3 target = rest;
        if (engine::Transform* dishTransform = dish->CurrentTransform()) target.y = dishTransform->GetPosition().y;
        place->SetPosition(target + dish->ResultTransformPositionOffset());
        // The move aims at the place's transform itself, so for an ordinary dish the place returns
        // to its resting position only on arrival; resetting it earlier would pull the target
        // away.
        engine::Ref<engine::Transform> placeRef(place);
        engine::Ref<BeadSortContainersSet> boxRef(box);
        engine::Ref<CustomerController> customers(customerController.Get());
        dish->TranslateTo(place, TransformType::Current, resultTranslateSettings, [placeRef, rest, boxRef, customers] {
            if (BeadSortContainersSet* b = boxRef.Get()) {
                // The customer takes the box along.
                Customer* customer = customers ? customers->CurrentCustomer() : nullptr;
                if (engine::Transform* body = customer ? customer->BodyPartsTransform() : nullptr)
                    b->GetTransform()->SetParent(body, true);
                return;
            }
            if (engine::Transform* p = placeRef.Get()) p->SetPosition(rest);
        });
    }
    CustomerController* customers = customerController.Get();
    if (CameraController* camera = cameraController.Get(); camera && customers)
        camera->TranslateTo(customers->resultCameraTransform.Get(), &customers->resultCameraTranslateSettings, false);
}

void Restaurant::CreateHub(HubType type) {
    // Returning early also protects the layout: the shift below is added to a scene's present
    // position, so it must be applied once, to fresh scenes only.
    if (kitchen::HubScene* current = CurrentHubScene(); current && current->hubType == type) return;
    DestroyHub();
    HubManager* hubs = HubManager::Instance();
    const std::vector<HubType>& ordered = hubs->OrderedHubTypes();
    // A type outside the ordered list gets a hub of its own, without neighbours.
    const bool listed = std::find(ordered.begin(), ordered.end(), type) != ordered.end();
    const std::vector<HubType> wanted = listed ? ordered : std::vector<HubType>{type};
    for (HubType each : wanted) {
        kitchen::HubScene* scene = nullptr;
        if (!hubs->TryCreateHub(each, hubSceneTransform.Get(), scene) || !scene) continue;
        // Hubs are backdrops: no shadows, occlusion, motion vectors or probes.
        for (engine::MeshRenderer* renderer : scene->GetGameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
            renderer->receiveShadows = false;
            renderer->allowOcclusionWhenDynamic = false;
            renderer->motionVectorGenerationMode = engine::MotionVectorGenerationMode::ForceNoMotion;
            renderer->lightProbeUsage = engine::LightProbeUsage::Off;
            renderer->reflectionProbeUsage = engine::ReflectionProbeUsage::Off;
        }
        // Taken before the scene is appended, so the size is the slot it is about to fill. Hubs
        // that could not be created are skipped and leave no gap in the indexes.
        if (each == type) _currentHubIndex = static_cast<int>(_hubScenes.size());
        _hubScenes.emplace_back(scene);
    }
    if (!listed && !_hubScenes.empty()) _currentHubIndex = 0;
    for (size_t i = 0; i < _hubScenes.size(); ++i) {
        engine::Transform* t = _hubScenes[i] ? _hubScenes[i]->GetTransform() : nullptr;
        if (!t || _currentHubIndex < 0) continue;
        // Lays the hubs in a row around the current one, which stays put. With three hubs, index 1
        // current and a width of 1500, the shifts are -1500, 0 and 1500 along each hub's right
        // axis.
        t->SetPosition(t->GetPosition() +
                       t->Right() * (hubWidth * static_cast<float>(static_cast<int>(i) - _currentHubIndex)));
    }
    SwitchOrderedHubs(false);
}

void Restaurant::DestroyHub() {
    for (const auto& hub : _hubScenes)
        if (hub) engine::Destroy(hub->GetGameObject());
    _hubScenes.clear();
    // Reset together with the list, since CreateHub relies on -1 to mean that the requested hub
    // has not been found.
    _currentHubIndex = -1;
}

// Touches only the neighbours; the current hub keeps its state. With an index of -1 every scene
// counts as a neighbour.
void Restaurant::SwitchOrderedHubs(bool active) {
    for (size_t i = 0; i < _hubScenes.size(); ++i)
        if (kitchen::HubScene* hub = _hubScenes[i].Get(); hub && static_cast<int>(i) != _currentHubIndex)
            hub->GetGameObject()->SetActive(active);
}

// Asks the recipe manager through local variables, so the stored recipe and set stay as the
// running order left them.
bool Restaurant::IsHalloweenDay() const {
    int day = 0;
    const IRecipeDaySet* set = nullptr;
    std::shared_ptr<IRecipe> recipe;
    RecipeManager::Instance()->CalculateCurrentRecipeData(day, set, recipe, false);
    return set && set->DayEventType() == DayEventType::Halloween;
}

// The fog, the order screen and the coins change at once, while the popup, the neighbouring hubs
// and the caller's callback wait until the camera arrives. Without a camera the arrival runs
// immediately.
void Restaurant::ShowHub(std::function<void()> callback) {
    const bool halloween = IsHalloweenDay();
    if (FogController* fog = fogController.Get())
        fog->SetState(halloween ? FogController::State::HubHalloween : FogController::State::Hub, false);
    engine::Ref<Restaurant> self(this);
    auto arrived = [self, callback] {
        if (!self) return;
        PlovixManager::Instance()->TryTrackTutorialStep(4, kTutorialHubShow);
        GUIManager::ShowPopup(
            PopupType::Hub,
            [self](Popup* popup) {
                if (!self) return;
                if (auto* hub = dynamic_cast<IHubScreen*>(popup)) {
                    self->_hubScreen = hub;
                    // The popup receives the whole hub list with the current index. Keeping the
                    // popup's pointer lets HideHub find out which hub the player ended on.
                    hub->Initialize(self->_hubScenes, self->_currentHubIndex);
                }
            },
            nullptr);
        self->SwitchOrderedHubs(true);
        if (callback) callback();
    };
    if (CameraController* camera = cameraController.Get())
        camera->TranslateTo(Path(moveToHubTransforms), &moveToHubSettings, arrived);
    else
        arrived();
    // The order screen is made invisible and untouchable rather than closed, so it is still the
    // shown screen when RestoreOrderScreen looks for it.
    if (CustomerScreen* order = ShownOrderScreen()) {
        order->SetIsCanvasEnabled(false);
        order->SetIsRaycasterEnabled(false);
    }
    if (UIValueCounter* coins = CoinsCounter()) {
        if (GameSettings::Instance()->hubScreenCurrencyType == CurrencyType::Coins)
            coins->Show(false, false);
        else
            coins->Hide(false);
    }
    if (CustomerController* customers = customerController.Get())
        if (Customer* customer = customers->CurrentCustomer()) customer->SwitchRecipeEmojiTransforms(false);
    // Starts loading the popup one frame later, so the work can overlap with the camera's flight.
    StartCoroutine([](engine::Ref<Restaurant> r) -> engine::Routine {
        co_await engine::NextFrame{};
        GUIManager* gui = r ? GUIManager::InstanceIfExist() : nullptr;
        if (PopupManager* popups = gui ? gui->PopupManager() : nullptr) popups->LoadPopupAsync(PopupType::Hub);
    }(self));
}

void Restaurant::HideHub(std::function<void()> callback) {
    PlovixManager::Instance()->TryTrackTutorialStep(4, kTutorialHubPressDay);
    // Must be read before the popup is hidden and its pointer dropped. Standing on the current
    // hub, or having no popup, counts as not browsed.
    const bool browsed = _hubScreen && _hubScreen->ShownHubScene() && _hubScreen->ShownHubScene() != CurrentHubScene();
    GUIManager* gui = GUIManager::InstanceIfExist();
    if (PopupManager* popups = gui ? gui->PopupManager() : nullptr) popups->HidePopup(PopupType::Hub, nullptr);
    _hubScreen = nullptr;
    const bool halloween = IsHalloweenDay();
    const FogController::State fogState = halloween ? FogController::State::DefaultHalloween : FogController::State::Default;
    engine::Ref<Restaurant> self(this);
    if (browsed) {
        // After browsing, the camera is not on the current hub, where the return flight begins.
        // Fog, neighbouring hubs and camera are therefore all reset under the fade.
        auto covered = [self, fogState, callback] {
            if (!self) return;
            if (FogController* fog = self->fogController.Get()) fog->SetState(fogState, true);
            self->SwitchOrderedHubs(false);
            if (CameraController* camera = self->cameraController.Get())
                camera->TranslateTo(self->DefaultCameraTarget(), nullptr, true);
            self->RestoreOrderScreen();
            auto done = [callback] {
                if (callback) callback();
            };
            if (CustomUI::ScreenManager* screens = Screens())
                screens->HideTransition(TransitionType::Fade, done);
            else
                done();
        };
        if (CustomUI::ScreenManager* screens = Screens())
            screens->ShowTransition(TransitionType::Fade, covered);
        else
            covered();
        return;
    }
    if (FogController* fog = fogController.Get()) fog->SetState(fogState, false);
    SwitchOrderedHubs(false);
    auto arrived = [self, callback] {
        if (!self) return;
        self->RestoreOrderScreen();
        if (callback) callback();
    };
    // The configured points lead to the same anchor the order uses, which is appended last, so the
    // flight ends where ShowOrderCustomer put the camera.
    std::vector<engine::Transform*> path = Path(moveFromHubTransforms);
    if (engine::Transform* target = DefaultCameraTarget()) path.push_back(target);
    if (CameraController* camera = cameraController.Get())
        camera->TranslateTo(path, &moveFromHubSettings, arrived);
    else
        arrived();
}

void Restaurant::RestoreOrderScreen() {
    if (CustomerScreen* order = ShownOrderScreen()) {
        order->SetIsRaycasterEnabled(true);
        order->SetIsCanvasEnabled(true);
        // The opposite of the condition in ShowOrderCustomer: after a day result the event is held
        // back when the order opens and allowed here, once the hub has been closed.
        order->SetCanShowEvent(ResultScreen::IsDayResultScreenShown);
        order->ShowEvent();
    }
    // Cleared only after the event decision above has read it, so the next orders may show their
    // event directly.
    ResultScreen::IsDayResultScreenShown = false;
    if (UIValueCounter* coins = CoinsCounter())
        coins->Show(false, GameSettings::Instance()->hubScreenCurrencyType != CurrencyType::Coins);
    if (CustomerController* customers = customerController.Get())
        if (Customer* customer = customers->CurrentCustomer()) customer->SwitchRecipeEmojiTransforms(true);
}

// Makes a preview, not a level for cooking. If the build fails, the old level stays and its stage
// parts are hidden instead.
void Restaurant::RebuildLevel() {
    CreateLevel();
    if (Level* level = Current()) level->HideStageComponents();
}

void Restaurant::ShowWardrobe() {
    if (WardrobeController* wardrobe = wardrobeController.Get()) wardrobe->ShowWardrobe();
}

void Restaurant::HideWardrobe() {
    if (WardrobeController* wardrobe = wardrobeController.Get()) wardrobe->HideWardrobe();
}

void Restaurant::ShowTournamentScene() { TournamentManager::Instance()->ShowScene(tournamentSceneTransform.Get()); }

void Restaurant::HideTournamentScene() { TournamentManager::Instance()->HideScene(); }

void Restaurant::SwitchRestaurant(bool active) {
    if (engine::Transform* hubs = hubSceneTransform.Get()) hubs->GetGameObject()->SetActive(active);
    if (CookController* cook = cookController.Get()) cook->GetGameObject()->SetActive(active);
    if (CustomerController* customers = customerController.Get()) customers->GetGameObject()->SetActive(active);
    if (Level* level = Current()) level->GetGameObject()->SetActive(active);
}

// Null when no template is set or the new object has no ContentRoom. Without a placement transform
// the template is instantiated with no position or parent given.
ContentRoom* Restaurant::CreateContentRoom() {
    engine::GameObject* source = contentRoomTemplate.Get();
    if (!source) return nullptr;
    engine::Transform* place = contentRoomTransform.Get();
    engine::GameObject* object =
        place ? engine::Instantiate(source, place->GetPosition(), place->GetRotation(), place) : engine::Instantiate(source);
    auto* room = object ? object->GetComponent<ContentRoom>() : nullptr;
    if (room) room->Initialize(this);
    return room;
}

void Restaurant::UpdateHubCustomers() {
    for (const auto& hub : _hubScenes)
        if (hub) hub->UpdateCustomers();
}

// The steps build on each other: the random fault changes the score, the score sets the reaction
// and tier coins, and the coins must be final before they are paid and recorded.
void Restaurant::ProcessLevelResult(Level* level, std::function<void()> callback) {
    const MinMaxFloat& fault = LevelResultSettings::Instance()->LevelResultFault();
    // Even a premium dish passes through this: a result of 1.0 with a draw of -0.03 is set to 0.97
    // before the total is read.
    level->SetLevelResult(level->LevelResult() + engine::Random::Range(fault.min, fault.max));
    CustomerReactionType reaction = CustomerReactionType::None;
    int tierCoins = 0;
    // Without a recipe the reaction stays None and no tier coins are added, but the coins already
    // on the level are still paid.
    if (currentRecipe) currentRecipe->GetResult(level->TotalLevelResult(), reaction, tierCoins);
    // Tier coins come on top of what the level has earned: 20 on the level and 30 for the tier pay
    // 50, and the same 50 goes into the day record and the outcome.
    level->SetCoinsReward(level->CoinsReward() + tierCoins);
    StatisticsManager::Instance()->AddCoins(level->CoinsReward(), "level_finish");
    TournamentManager::Instance()->TryIncreasePlayerRating(level->TotalLevelResult());
    // The same position that ShowOrderCustomer tests for the start of a day; without a set or a
    // recipe the result is stored at 0.
    const int position = currentRecipeSet && currentRecipe ? currentRecipeSet->IndexOf(currentRecipe.get()) : 0;
    DayProgressController::SetLevelResultData(position, {reaction, level->CoinsReward()});
    _lastOutcome.played = true;
    _lastOutcome.levelNumber = LevelNumber();
    _lastOutcome.result = level->TotalLevelResult();
    _lastOutcome.coins = level->CoinsReward();
    _lastOutcome.reaction = reaction;
    _hasOutcome = true;
    ++_outcomeCount;
    // Called last so that whatever it opens can already read the finished outcome through
    // LastOutcome.
    if (callback) callback();
}

}  // namespace kitchen
