/*
 * Drives the result screen's step to the next day and checks what it asks of the restaurant, in
 * which order, and whether the boss transition hid the view at that time. A recording restaurant
 * stands behind the game manager and notes each request as text, while the SDK recorder counts the
 * interstitials. The tests set days, level and settings first and then call CreateNextLevel. An
 * ordinary day changes within that call, but a boss day needs engine time for its transition.
 */
#include "screens/results/result_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui_templates.h"
#include "core/camera/camera_controller.h"
#include "core/config/plovix_game_config.h"
#include "core/game/game_manager.h"
#include "core/settings/game_settings.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/sdk/plovix.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "tests/screens/menu/menu_fixture.h"
#include "world/customers/customer_controller.h"

namespace kitchen {
namespace {

using engine::Engine;
using engine::GameObject;

// Records what the way to the next day asks of the restaurant, and whether
// the boss transition covered the view at that moment.
class RecordingRestaurant : public engine::Component, public IRestaurant {
public:
    std::vector<std::string> notes;
    engine::Ref<CameraController> camera;
    engine::Ref<CustomerController> customers;

    void ShowNewCustomer() override { notes.push_back(Covered("next customer")); }
    void DestroyLevel() override { notes.push_back(Covered("level destroyed")); }
    // Drops the callback without calling it, so whatever the caller leaves to the hub's end does
    // not run in these tests.
    void ShowHub(std::function<void()>) override { notes.push_back("hub"); }
    CameraController* RestaurantCamera() const override { return camera.Get(); }
    CustomerController* Customers() const override { return customers.Get(); }

private:
    // The view counts as covered once the transition's show animation has reached its end state; a
    // transition still running adds no suffix. The interface root has to exist by the time a
    // request is noted.
    static std::string Covered(const std::string& what) {
        const CustomUI::ScreenManager* screens = GUIManager::InstanceIfExist()->ScreenManager();
        const bool covered = screens->bossTransitionShowAnimation->CurrentState() == MTweens::MTweenState::EndState;
        return what + (covered ? " (covered)" : "");
    }
};

class ResultScreenTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The flag is static and outlives a test, so it is reset here and again in TearDown.
        ResultScreen::IsDayResultScreenShown = false;
        content::RegisterUiTemplates();
        // The interface comes before the restaurant and the game manager, since noting a request
        // reads the screen manager.
        engine::Instantiate(engine::Assets::Load<GameObject>(content::kGuiRootPath));
        GameObject* root = GameObject::Create("Restaurant");
        restaurant = root->AddComponent<RecordingRestaurant>();
        restaurant->camera = GameObject::Create("Camera")->AddComponent<CameraController>();
        GameObject* line = GameObject::Create("Line");
        restaurant->customers = line->AddComponent<CustomerController>();
        GameObject* spot = GameObject::Create("DefaultCamera", line->GetTransform());
        // A position unlike the origin, so that the boss test can tell that the camera was really
        // moved to this spot.
        spot->GetTransform()->SetPosition(engine::Vector3(10.0f, 20.0f, 30.0f));
        restaurant->customers->defaultCameraTransform = spot->GetTransform();
        GameObject* game = GameObject::Create("Game");
        // Kept inactive until the restaurant is assigned, so the manager wakes with it.
        game->SetActive(false);
        game->AddComponent<GameManager>()->restaurant = restaurant;
        game->SetActive(true);
        Engine::Step();
        // Drops requests made while the game starts; the tests compare the whole list of notes.
        restaurant->notes.clear();
        GameObject* screenObject = GameObject::Create("DayResult");
        screen = screenObject->AddComponent<ResultScreen>();
        engine::sdk::Plovix::recorder().Clear();
    }
    void TearDown() override {
        ResultScreen::IsDayResultScreenShown = false;
        GameSettings::Instance()->showHubAfterDayResult = false;
        MenuFixture::TearDown();
    }
    static int Level() { return StatisticsManager::Instance()->CurrentLevelNumber().Value(); }
    static int Interstitials() { return engine::sdk::Plovix::recorder().CallCount("showInterstitial"); }

    RecordingRestaurant* restaurant = nullptr;
    ResultScreen* screen = nullptr;
};

TEST_F(ResultScreenTest, TheNextDayComesOnceWithOrWithoutTheInterstitial) {
    UseDays({2, 2});
    SetLevel(1);
    PlovixGameConfig config;
    // A minimum of 0 keeps the level number from holding the ad back, which leaves the argument of
    // CreateNextLevel to decide.
    config.minLevelNumberForInterstitial = 0;
    engine::sdk::Plovix::setGameConfig(config);
    screen->CreateNextLevel(false);
    EXPECT_EQ(Level(), 2);
    EXPECT_TRUE(ResultScreen::IsDayResultScreenShown);
    EXPECT_EQ(restaurant->notes, (std::vector<std::string>{"next customer"}));
    EXPECT_EQ(Interstitials(), 0);

    // Goes back to level 1 so that the second call starts from the same day; ending at 2 again
    // shows a single advance with the ad as well.
    SetLevel(1);
    screen->CreateNextLevel(true);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Interstitials(), 1);
    const auto* ad = engine::sdk::Plovix::recorder().LastCall("showInterstitial");
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->args.front(), "ad_interstitial_level_complete");
}

TEST_F(ResultScreenTest, ABossDayIsEnteredBehindTheBossTransition) {
    // With two levels a day, levels 0 and 1 form the first day and level 2 opens the boss day, so
    // the step from 1 to 2 crosses into it.
    UseDays({2, 2}, {HubType::Default, HubType::Boss});
    SetLevel(1);
    // The hub is asked for on purpose: the notes below must still lack it.
    GameSettings::Instance()->showHubAfterDayResult = true;
    screen->CreateNextLevel(false);
    EXPECT_TRUE(restaurant->notes.empty()) << "nothing moves before the view is covered";
    EXPECT_EQ(Level(), 1);
    // Two seconds leave time for the transition both to cover the view and to clear it again.
    Engine::RunFor(2.0);
    // The old level has to go before the next customer comes, and both while the view is hidden.
    EXPECT_EQ(restaurant->notes, (std::vector<std::string>{"level destroyed (covered)", "next customer (covered)"}))
        << "and no hub on a boss day";
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(restaurant->camera->GetTransform()->GetPosition(), engine::Vector3(10.0f, 20.0f, 30.0f));
    EXPECT_FALSE(GUIManager::InstanceIfExist()->ScreenManager()->bossTransitionObject->ActiveSelf())
        << "the transition uncovers the boss's day";
}

TEST_F(ResultScreenTest, TheHubFollowsAnOrdinaryDayWhenTheSettingsAskForIt) {
    UseDays({2, 2});
    SetLevel(1);
    GameSettings::Instance()->showHubAfterDayResult = true;
    screen->CreateNextLevel(false);
    // Both requests arrive without an engine step and without the covered suffix, so no boss
    // transition took part.
    EXPECT_EQ(restaurant->notes, (std::vector<std::string>{"next customer", "hub"}));
}

}  // namespace
}  // namespace kitchen
