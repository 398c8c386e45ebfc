/*
 * Drives a Restaurant through the engine's frame loop and checks what the player would see: the
 * screens, the coins, the recorded results, the hub scenes and the camera. The fixture builds the
 * GUI and a Restaurant whose customers, cook and fog are doubles; the first two write what they
 * are asked to do into one shared journal. A test calls a Restaurant method, runs the engine for
 * some simulated seconds so that the work spread over frames can happen, then reads the state
 * back. The wiring order matters: the doubles are attached while the root object is off, and the
 * tests change levels, hubs or camera before the call that uses them.
 */
#include "core/restaurant/restaurant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/register_all.h"
#include "content/ui_templates.h"
#include "core/day/day_progress_controller.h"
#include "core/level/food_decoration_level_stage_rating.h"
#include "core/level/level_links.h"
#include "core/level/level_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "engine/util/log.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "tests/core/level/level_fixture.h"
#include "tests/support/engine_fixture.h"
#include "world/hubs/hub_manager.h"
#include "world/showdown/boss_hub_scene.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;

// Recording doubles of the customers, the cook and the fog.
std::vector<std::string>* journal = nullptr;
// Drops the text while no journal is set, so a double may still be called outside the span from
// SetUp to TearDown.
void Note(const std::string& what) {
    if (journal) journal->push_back(what);
}

// Stands in for the customers without making any: CurrentCustomer is null throughout. The two
// reward calls only leave a note and never run their callback, so a flow that waits for one of
// them would stop there; the tests here keep to ordinary orders.
class RecordingCustomers : public CustomerController {
public:
    Customer* CurrentCustomer() const override { return nullptr; }
    void ShowNewCustomer() override { Note("customer walks in"); }
    void ShowRewardCustomer(std::function<void()>) override { Note("reward customer"); }
    void ShowRewardIngredientsCustomer(std::function<void()>) override { Note("ingredient customer"); }
    void CreateBossCustomer() override { Note("boss customer"); }
    void SetBossInitialPosition() override {}
    // The callback runs inside the call, after the note, so whatever follows a customer's leaving
    // goes on at once and its notes come later in the journal.
    void HideCustomer(bool, std::function<void()> callback) override {
        Note("customer leaves");
        if (callback) callback();
    }
};

// Like the customers' double, it finishes a move the moment it is asked for, so no test has to
// wait for the cook to walk.
class RecordingCook : public CookController {
public:
    void ShowCook() override { Note("cook shown"); }
    void HideCook() override { Note("cook hidden"); }
    void TranslateCookToStartLevelPosition(std::function<void()> callback) override {
        Note("cook to start");
        if (callback) callback();
    }
};

// Writes no note, so changes of fog cannot disturb a test that compares the whole journal.
class RecordingFog : public FogController {
public:
    void SetState(State, bool) override {}
};

class RestaurantTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal points into this fixture, so TearDown has to clear it before the fixture is
        // gone.
        journal = &notes;
        content::RegisterAll();
        gui = engine::Instantiate(engine::Assets::Load<GameObject>(content::kGuiRootPath))->GetComponent<GUIManager>();
        GameObject* root = GameObject::Create("Restaurant");
        // The root stays off until all three controllers are set. Switched on earlier, the
        // restaurant could begin its work with null controllers.
        root->SetActive(false);
        restaurant = root->AddComponent<Restaurant>();
        restaurant->customerController = root->AddComponent<RecordingCustomers>();
        restaurant->cookController = root->AddComponent<RecordingCook>();
        restaurant->fogController = root->AddComponent<RecordingFog>();
        root->SetActive(true);
        Engine::Step();
    }
    void TearDown() override {
        // Cleared before the base teardown, so that a double called while the engine shuts down
        // writes nothing.
        journal = nullptr;
        EngineTest::TearDown();
    }
    // Gives None when no screen is up, so a test can compare the result without a null check.
    CustomUI::ScreenType Shown() const {
        CustomUI::Screen* screen = gui->ScreenManager()->ActualScreen();
        return screen ? screen->currentScreenType : CustomUI::ScreenType::None;
    }

    // SetUp does not empty this; a test that calls SetUp again keeps the earlier notes.
    std::vector<std::string> notes;
    GUIManager* gui = nullptr;
    Restaurant* restaurant = nullptr;
};

// Follows one order from the customer's arrival to the recorded result. The preview pointer is
// kept so that the level built for cooking can be told apart from it.
TEST_F(RestaurantTest, AnOrderIsCookedRatedPaidAndRecorded) {
    restaurant->ShowNewCustomer();
    Engine::RunFor(1.0);
    ASSERT_NE(restaurant->CurrentRecipe(), nullptr);
    Level* preview = restaurant->Current();
    ASSERT_NE(preview, nullptr) << "the first order builds a preview level";
    EXPECT_EQ(Shown(), CustomUI::ScreenType::CustomerScreen);
    // The whole list is compared, so order counts and an extra note fails: the place is cleared of
    // a customer even before the first one walks in, and the cook comes last.
    EXPECT_EQ(notes, (std::vector<std::string>{"customer leaves", "customer walks in", "cook shown"}));

    const int coinsBefore = StatisticsManager::Instance()->CoinsCount().Value();
    restaurant->StartCooking();
    Engine::RunFor(2.0);
    Level* cooked = restaurant->Current();
    ASSERT_NE(cooked, nullptr);
    EXPECT_NE(cooked, preview) << "cooking builds a fresh level";
    EXPECT_EQ(cooked->CurrentState().Value(), Level::State::GamePlay);
    ASSERT_FALSE(cooked->CurrentLevelStages().empty()) << "the vessel stages of the recipe are built";
    EXPECT_EQ(restaurant->LastOutcome(), nullptr);
    // The stages built so far wait for the next button: advance as it would,
    // once the running stage has started.
    for (int i = 0; i < 40 && cooked->CurrentState().Value() != Level::State::Finish; ++i) {
        // Nothing may be running between two stages, hence the null check. The 40 passes of one
        // second bound the wait: a level that never finishes fails the check after the loop
        // instead of hanging the test.
        LevelStage* running = cooked->CurrentLevelStage().Value();
        if (running && running->CurrentState().Value() == LevelBehaviourState::Started) cooked->StartNextStage();
        Engine::RunFor(1.0);
    }
    EXPECT_EQ(cooked->CurrentState().Value(), Level::State::Finish);
    EXPECT_EQ(Shown(), CustomUI::ScreenType::DefaultResultScreen);
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), coinsBefore + cooked->CoinsReward());
    const auto* income = engine::sdk::Plovix::recorder().LastEvent("soft_income");
    ASSERT_NE(income, nullptr);
    EXPECT_NE(income->Line().find("level_finish"), std::string::npos);
    // One result is held for each order up to the current one: a recipe at index 0 of its set
    // means one result, at index 2 three.
    EXPECT_EQ(DayProgressController::GetDayProgressData().levelResultDatas.size(),
              static_cast<size_t>(restaurant->CurrentRecipeSet()->IndexOf(restaurant->CurrentRecipe().get()) + 1));
    EXPECT_TRUE(gui->InputHolders().empty());
    const LevelOutcome* outcome = restaurant->LastOutcome();
    ASSERT_NE(outcome, nullptr);
    EXPECT_TRUE(outcome->played);
    EXPECT_EQ(outcome->coins, cooked->CoinsReward());
    EXPECT_NE(outcome->reaction, CustomerReactionType::None);
}

TEST_F(RestaurantTest, TheNextOrderKeepsThePlayedLevel) {
    restaurant->ShowNewCustomer();
    restaurant->StartCooking();
    Engine::RunFor(2.0);
    Level* played = restaurant->Current();
    ASSERT_NE(played, nullptr);
    // Moves past the first order by hand. The first order builds a preview level, as the test
    // above shows; a later one has to leave the level just played in place.
    StatisticsManager::Instance()->CurrentLevelNumber() = 1;
    restaurant->ShowNewCustomer();
    Engine::RunFor(1.0);
    EXPECT_EQ(restaurant->Current(), played);
    EXPECT_EQ(Shown(), CustomUI::ScreenType::CustomerScreen);
}

// Each way a level can be unplayable: none can be built, none of its
// recipe's stages has a station, or the player has no kitchen to stand in.
TEST_F(RestaurantTest, AnUnplayableLevelIsRefusedAndTheResultFollowsWithNoCoins) {
    enum class Fault { NoLevel, NoStageBuilt, NoKitchen };
    // A bare Level with no stage infos, so no stage of any recipe finds a station in it.
    engine::Assets::RegisterTemplate("test/levels/no_stations", [](GameObject& root) { root.AddComponent<Level>(); });
    for (Fault fault : {Fault::NoLevel, Fault::NoStageBuilt, Fault::NoKitchen}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Each fault gets a world of its own, as the round before has emptied or replaced the
        // level list.
        SetUp();
        // The order is shown while everything is still intact, so the fault meets only the level
        // that StartCooking builds.
        restaurant->ShowNewCustomer();
        Engine::RunFor(1.0);
        auto& levels = LevelManager::Instance()->levels;
        if (fault == Fault::NoLevel) levels.clear();
        if (fault == Fault::NoStageBuilt) {
            LevelManager::LevelTemplateLink empty;
            empty.path = "test/levels/no_stations";
            // Replaces the whole list, so whichever level is picked has no stations.
            levels.assign(1, empty);
        }
        // The links are global, so they are kept here and put back before the checks and the
        // teardown; for the other two faults that changes nothing.
        ILevelLinks* links = LevelLinks::Current();
        if (fault == Fault::NoKitchen) LevelLinks::Set(nullptr);
        engine::LogCapture log;
        const int coinsBefore = StatisticsManager::Instance()->CoinsCount().Value();
        restaurant->StartCooking();
        Engine::RunFor(2.0);
        LevelLinks::Set(links);
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(Shown(), CustomUI::ScreenType::DefaultResultScreen);
        EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), coinsBefore);
        EXPECT_TRUE(gui->InputHolders().empty());
        // A refusal leaves an outcome too, marked as not played, where an order still cooking has
        // none.
        ASSERT_NE(restaurant->LastOutcome(), nullptr);
        EXPECT_FALSE(restaurant->LastOutcome()->played);
        TearDown();
    }
}

// The hub list of these types, each a bare hub scene (the boss's with its showdown).
void UseHubs(const std::vector<HubType>& types) {
    // Both the order and the infos are replaced, so call this before CreateHub. Each type gets its
    // own template path, which ties an info to the scene made from it.
    HubManager* hubs = HubManager::Instance();
    hubs->orderedHubTypes = types;
    hubs->hubInfos.clear();
    for (HubType type : types) {
        HubManager::HubInfo info;
        info.hubType = type;
        info.assetLink.assetPath = "test/hubs/" + EnumToString(type);
        hubs->hubInfos.push_back(info);
        // The type is captured by value because the template's function runs after this loop has
        // ended.
        engine::Assets::RegisterTemplate(info.assetLink.assetPath, [type](GameObject& root) {
            HubScene* scene = type == HubType::Boss ? static_cast<HubScene*>(root.AddComponent<BossHubScene>())
                                                    : root.AddComponent<HubScene>();
            scene->hubType = type;
        });
    }
}

// The hub scenes made, switched on or off, in creation order.
std::vector<HubScene*> HubScenes() {
    std::vector<HubScene*> scenes;
    // The registered templates carry a HubScene themselves, and scenes of a replaced row may still
    // be listed while they wait to be destroyed; counting either would spoil the row.
    for (const auto& object : Engine::AllObjects())
        if (object && !object->IsTemplate() && !object->IsDestroyRequested())
            if (auto* scene = object->GetComponent<HubScene>()) scenes.push_back(scene);
    return scenes;
}

// Hub list [Default, Beach, Boss] with the day on Beach: the scenes stand a
// hub's width apart around it and only Beach is on; asking for the hub that
// is up keeps it, another rebuilds the row.
TEST_F(RestaurantTest, HubScenesStandSideBySideWithOnlyTheDaysHubOn) {
    UseHubs({HubType::Default, HubType::Beach, HubType::Boss});
    restaurant->CreateHub(HubType::Beach);
    HubScene* beach = restaurant->CurrentHubScene();
    ASSERT_NE(beach, nullptr);
    EXPECT_EQ(beach->hubType, HubType::Beach);
    std::vector<float> xs;
    std::vector<bool> on;
    for (HubScene* scene : HubScenes()) {
        xs.push_back(scene->GetTransform()->GetPosition().x);
        on.push_back(scene->GetGameObject()->ActiveSelf());
    }
    // Beach has index 1, so Default stands at (0 - 1) * 1500 = -1500 and Boss at (2 - 1) * 1500 =
    // 1500.
    EXPECT_EQ(xs, (std::vector<float>{-1500.0f, 0.0f, 1500.0f}));
    EXPECT_EQ(on, (std::vector<bool>{false, true, false}));

    restaurant->CreateHub(HubType::Beach);
    EXPECT_EQ(restaurant->CurrentHubScene(), beach) << "the hub that is up stays";
    restaurant->CreateHub(HubType::Boss);
    Engine::Step();
    ASSERT_NE(restaurant->CurrentHubScene(), nullptr);
    EXPECT_EQ(restaurant->CurrentHubScene()->hubType, HubType::Boss);
    // Three again, not six: the new row takes the old one's place.
    EXPECT_EQ(HubScenes().size(), 3u);
}

// The hub view switches every hub scene on and gives the order screen's
// pointer up; closing it switches the others off and gives it back.
TEST_F(RestaurantTest, TheHubViewShowsEveryHubAndClosingItRestoresTheOrder) {
    UseHubs({HubType::Default, HubType::Beach});
    restaurant->ShowNewCustomer();
    Engine::RunFor(1.0);
    restaurant->CreateHub(HubType::Default);
    // Kept from before the hub view opens, so both pointer checks look at the same screen.
    CustomUI::Screen* order = gui->ScreenManager()->ActualScreen();
    ASSERT_NE(order, nullptr);
    // Counters rather than flags, so a callback that runs twice fails as well.
    int shown = 0, hidden = 0;
    restaurant->ShowHub([&] { ++shown; });
    Engine::RunFor(1.0);
    EXPECT_EQ(shown, 1);
    for (HubScene* scene : HubScenes()) EXPECT_TRUE(scene->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(order->raycaster->IsEnabled());
    restaurant->HideHub([&] { ++hidden; });
    Engine::RunFor(1.0);
    EXPECT_EQ(hidden, 1);
    std::vector<bool> on;
    for (HubScene* scene : HubScenes()) on.push_back(scene->GetGameObject()->ActiveSelf());
    EXPECT_EQ(on, (std::vector<bool>{true, false}));
    EXPECT_TRUE(order->raycaster->IsEnabled());
}

// A decoration stage whose rating used a premium decoration and has a complaint.
class PremiumStage : public testing::TestStage {
protected:
    void Awake() override {
        testing::TestStage::Awake();
        // The rating takes its kind from the stage, so Awake has to run after the template has set
        // it.
        auto rating = std::make_shared<FoodDecorationLevelStageRating>(kind);
        rating->UsedPremiumDecorations().push_back(IngredientType::Cheese);
        rating->NegativeRatingTypes().push_back(LevelStageNegativeRatingType::UnsuitableFryingIngredient);
        SetRating(rating);
    }
};

TEST_F(RestaurantTest, APremiumDishIsPerfectBeforeTheFaultAndGoesToTheCustomer) {
    engine::Assets::RegisterTemplate("test/stages/premium", [](GameObject& root) {
        root.AddComponent<PremiumStage>()->kind = LevelStageType::SaladDecoration;
    });
    Level* level = GameObject::Create("Level")->AddComponent<Level>();
    auto ratings = std::make_unique<LevelStageRatingController>();
    // The level holds a plain pointer to a controller the test owns, and it is set before
    // InitializeLevel so that the stage's rating can be found in it later.
    level->ratingController = ratings.get();
    Level::LevelStageInfo info;
    info.levelStageType = LevelStageType::SaladDecoration;
    info.assetLink.assetPath = "test/stages/premium";
    level->levelStageInfos = {info};
    level->InitializeLevel(testing::StageRecipe({LevelStageType::SaladDecoration}), nullptr, nullptr);
    ASSERT_EQ(level->CurrentLevelStages().size(), 1u);
    // Well below perfect, so the 1.0 read after FinishLevel can only come from the premium
    // decoration's effect.
    level->SetLevelResult(0.4f);

    auto* cameraObject = GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<CameraController>();
    restaurant->cameraController = camera;
    auto* resultPose = GameObject::Create("ResultCamera")->GetTransform();
    resultPose->SetPosition({3.0f, 4.0f, 5.0f});
    restaurant->customerController->resultCameraTransform = resultPose;
    // From the origin to (3, 4, 5) is about 7.07 units, some 0.7 seconds at 10 units a second,
    // which leaves room within the 3 seconds run below.
    restaurant->customerController->resultCameraTranslateSettings.velocity = 10.0f;
    restaurant->customerController->resultCameraTranslateSettings.angularVelocity = 360.0f;
    restaurant->FinishLevel(level);
    // Read before any frame runs: the result and the ratings are corrected within FinishLevel
    // itself, while the camera needs the frames that follow.
    EXPECT_FLOAT_EQ(level->LevelResult(), 1.0f);
    EXPECT_TRUE(ratings->LevelStageRatings()[0]->NegativeRatingTypes().empty()) << "every rating is made correct";
    Engine::RunFor(3.0);
    EXPECT_EQ(cameraObject->GetTransform()->GetPosition(), resultPose->GetPosition())
        << "the camera watches the customer take the dish";
}

}  // namespace
}  // namespace kitchen
