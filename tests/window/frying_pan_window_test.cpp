// What a person sees at the frying station: the pan on the stove with the
// food in it and, for the hold-to-heat pan, the heat bar with its bands,
// while the autoplayer's finger holds the heat.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "core/boot/game_links.h"
#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/render/camera.h"
#include "stations/cooking/frying_pan/frying_pan_level_stage.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

// The hot dish is the fourth level of a new player's first day.
constexpr int kHotDishLevel = 3;

class FryingPanWindowTest : public testing::PhoneWindowTest {
protected:
    static Rect PixelsOf(const engine::RectTransform& rect) {
        std::array<Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        return Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    static FryingPanLevelStage* RunningFryingStage() {
        GameManager* game = GameManager::InstanceIfExist();
        IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
        auto* current = restaurant ? restaurant->CurrentLevel() : nullptr;
        Level* level = current ? current->Value() : nullptr;
        LevelStage* stage = level ? level->CurrentLevelStage().Value() : nullptr;
        auto* frying = dynamic_cast<FryingPanLevelStage*>(stage);
        return frying && frying->CurrentState().Value() == LevelBehaviourState::Started ? frying : nullptr;
    }
};

TEST_F(FryingPanWindowTest, ThePanFriesOnTheStoveUnderItsHeatBar) {
    InstallGameLinks();
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kHotDishLevel);
    testing::BootGame();
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    engine::DontDestroyOnLoad(player->GetGameObject());

    FryingPanLevelStage* stage = nullptr;
    for (int frame = 0; frame < 60 * 120 && !stage; ++frame) {
        engine::Engine::Step();
        stage = RunningFryingStage();
    }
    ASSERT_NE(stage, nullptr) << "the frying stage never started";
    Frame(45);
    if (const char* shot = std::getenv("KITCHEN_SCREENSHOT")) window->SaveScreenshot(shot);

    // The heat bar shows its cold, correct and perfect bands left to right.
    PanControllerStrategy5ProgressBar* heat = stage->panControllerStrategy5ProgressBar.Get();
    ASSERT_NE(heat, nullptr);
    ASSERT_TRUE(heat->GetGameObject()->ActiveInHierarchy());
    const Rect bar = PixelsOf(*heat->progressBarRectTransform);
    ASSERT_GT(bar.width, 100.0f);
    auto band = [&](float from, float to) {
        return Rect{bar.x + bar.width * from, bar.y + bar.height * 0.3f, bar.width * (to - from), bar.height * 0.4f};
    };
    PanControllerStrategy5Timer* timer = stage->PanController()->GetComponent<PanControllerStrategy5>()->Timer();
    const float correct = timer->RelativeCorrectSpaceDelay(), perfectFrom = timer->RelativePerfectSpaceDelay(),
                perfectTo = timer->RelativePerfectSpace(), correctTo = timer->RelativeCorrectSpace();
    const Rect cold = band(0.05f, correct - 0.05f), green = band(perfectFrom + 0.03f, perfectTo - 0.03f),
               hot = band(correctTo + 0.03f, 0.97f);
    EXPECT_GT(PixelsNear(cold, Color(0.3f, 0.26f, 0.24f, 1.0f)), cold.width * cold.height * 0.5f);
    EXPECT_GT(PixelsNear(green, Color(0.35f, 0.8f, 0.35f, 1.0f)), green.width * green.height * 0.5f);
    EXPECT_GT(PixelsNear(hot, Color(0.9f, 0.3f, 0.25f, 1.0f)), hot.width * hot.height * 0.5f);

    // The pan stands on the stove in the middle of the kitchen's picture, and
    // its dark steel shows around the food.
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    const Vector3 panAt = stage->PanController()->CurrentPan()->GetTransform()->GetPosition();
    const Vector3 onScreen = camera->WorldToScreenPoint(panAt);
    EXPECT_GT(onScreen.x, windowWidth * 0.2f);
    EXPECT_LT(onScreen.x, windowWidth * 0.8f);
    EXPECT_GT(onScreen.y, bar.yMax()) << "the pan is above the bar";
    const Rect around{onScreen.x - 60.0f, onScreen.y - 30.0f, 120.0f, 60.0f};
    EXPECT_GT(PixelsNear(around, Color(0.25f, 0.25f, 0.3f, 1.0f), 0.15f), 100) << "the pan's dark metal";
}

}  // namespace
}  // namespace kitchen
