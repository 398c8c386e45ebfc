// What a person sees at the drink machine: the glass under a tap, filling
// with the mix of what the taps poured.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/boot/game_links.h"
#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/render/camera.h"
#include "stations/serving/drink/drink_level_stage.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

// The popcorn combo, which starts at the drink machine.
constexpr int kPopcornLevel = 24;

// Finds the running drink stage for a test that leaves the autoplayer in charge throughout and
// just watches the glass.
class DrinkWindowTest : public testing::PhoneWindowTest {
protected:
    // Null until the whole chain from game to stage exists and the drink stage has started, which
    // lets the test poll it after every step.
    static DrinkLevelStage* DrinkStage() {
        GameManager* game = GameManager::InstanceIfExist();
        IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
        auto* current = restaurant ? restaurant->CurrentLevel() : nullptr;
        Level* level = current ? current->Value() : nullptr;
        LevelStage* stage = level ? level->CurrentLevelStage().Value() : nullptr;
        auto* drink = dynamic_cast<DrinkLevelStage*>(stage);
        return drink && drink->CurrentState().Value() == LevelBehaviourState::Started ? drink : nullptr;
    }
};

TEST_F(DrinkWindowTest, TheGlassFillsInTheMixOfWhatTheTapsPoured) {
    InstallGameLinks();
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kPopcornLevel);
    testing::BootGame();
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    engine::DontDestroyOnLoad(player->GetGameObject());

    DrinkLevelStage* stage = nullptr;
    // Captures stage by reference, so each call judges the pointer the loop fetched last, and a
    // null stage, glass or liquid reads as not yet. Fill is compared in the cylinder's own units:
    // with a height of 2 it must pass 1. Two fillings are required so that the colour is a real
    // mix.
    auto half = [&] {
        DrinkMachineGlass* glass = stage ? stage->Glass() : nullptr;
        LiquidController* liquid = glass ? glass->LiquidController() : nullptr;
        return liquid && glass->Fillings().size() >= 2 && liquid->FillAmount() > 0.5f * liquid->CylinderHeight();
    };
    for (int frame = 0; frame < 60 * 120 && !half(); ++frame) {
        engine::Engine::Step();
        // Fetched anew after each step, so half() is not asked about a stage that the step has
        // just ended.
        stage = DrinkStage();
    }
    ASSERT_TRUE(half()) << "the glass never got half full of two liquids";
    // The autoplayer is still playing, so a single frame passes between the fill check and the
    // pixel reads.
    Frame(1);
    if (const char* shot = std::getenv("KITCHEN_SCREENSHOT")) window->SaveScreenshot(shot);

    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    DrinkMachineGlass* glass = stage->Glass();
    LiquidController* liquid = glass->LiquidController();
    // A quarter of the cylinder's height above the glass's origin is half the fill that half()
    // demands, which keeps the sample well below the liquid's surface.
    const Vector3 low = glass->GetTransform()->GetPosition() + Vector3(0.0f, 0.25f * liquid->CylinderHeight(), 0.0f);
    const Vector3 at = camera->WorldToScreenPoint(low);
    EXPECT_GT(at.x, windowWidth * 0.1f);
    EXPECT_LT(at.x, windowWidth * 0.9f);
    // The mix of the brown and the orange the first two taps pour, lit.
    const Color mix = liquid->Color();
    const Rect inside{at.x - 12.0f, at.y - 8.0f, 24.0f, 16.0f};
    // At least 101 of the patch's 24 by 16 = 384 pixels must match, with the mix's alpha replaced
    // by 1 for the comparison.
    EXPECT_GT(PixelsNear(inside, Color(mix.r, mix.g, mix.b, 1.0f), 0.2f), 100)
        << "liquid " << testing::Describe(mix) << " drawn " << testing::Describe(At(at.x, at.y));
    // The machine's red body stands behind the glass.
    EXPECT_GT(PixelsNear(Rect{at.x - 120.0f, at.y, 240.0f, 200.0f}, Color(0.85f, 0.3f, 0.35f, 1.0f), 0.2f), 500);
}

}  // namespace
}  // namespace kitchen
