// What a person sees at the decoration desk: the plate of decorations in
// front of the hot dish, and a sauce line drawn over the dish.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/boot/game_links.h"
#include "core/game/game_manager.h"
#include "core/game/i_restaurant.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/find_objects.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "stations/serving/decorations/decoration_level_stages.h"
#include "stations/serving/decorations/food_decoration_with_sauce.h"
#include "tests/support/finger.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

// The fourth level of a new player's first day is a hot dish.
constexpr int kHotDishLevel = 3;

// Holds the lookup and pixel helpers for a test that starts under the autoplayer and ends with a
// simulated finger. Positions are taken from the running scene and projected through the main
// camera, so the expected pixels follow the objects if they move.
class DecorationWindowTest : public testing::PhoneWindowTest {
protected:
    // Walks from the game down to the current stage and gives null at the first missing link, so
    // it can be polled from the first step after boot. A desk that exists but is not in the
    // Started state also counts as null.
    static DecorationLevelStage* RunningDesk() {
        GameManager* game = GameManager::InstanceIfExist();
        IRestaurant* restaurant = game ? game->CurrentRestaurant() : nullptr;
        auto* current = restaurant ? restaurant->CurrentLevel() : nullptr;
        Level* level = current ? current->Value() : nullptr;
        LevelStage* stage = level ? level->CurrentLevelStage().Value() : nullptr;
        auto* desk = dynamic_cast<DecorationLevelStage*>(stage);
        return desk && desk->CurrentState().Value() == LevelBehaviourState::Started ? desk : nullptr;
    }
    static Vector2 ScreenOf(const Vector3& world) {
        const Vector3 p = engine::Camera::GetMain()->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    // Counts matching pixels in a square centred on p with sides of twice half: a half of 30
    // searches 60 by 60, or 3600 pixels.
    int PixelsAround(const Vector2& p, float half, const Color& colour, float tolerance) const {
        return PixelsNear(Rect{p.x - half, p.y - half, 2.0f * half, 2.0f * half}, colour, tolerance);
    }
};

TEST_F(DecorationWindowTest, ThePlateOffersItsDecorationsAndASauceLineIsDrawnOverTheDish) {
    InstallGameLinks();
    // The level number goes in before BootGame, so the boot already finds the hot dish selected.
    StatisticsManager::Instance()->CurrentLevelNumber().SetValue(kHotDishLevel);
    testing::BootGame();
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    // Keeps the autoplayer alive across scene loads, as it has to play on until the desk starts.
    engine::DontDestroyOnLoad(player->GetGameObject());
    DecorationLevelStage* stage = nullptr;
    for (int frame = 0; frame < 60 * 240 && !stage; ++frame) {
        engine::Engine::Step();
        stage = RunningDesk();
    }
    ASSERT_NE(stage, nullptr) << "the decoration stage never started";
    // From here the person plays.
    engine::DestroyImmediate(player->GetGameObject());
    // Lifts touch 0 in case the autoplayer was removed in mid-press; a touch left down would mix
    // with the finger's own presses below.
    engine::Input::TouchUp(0);
    Frame(3);

    // The wooden plate lies in front of the dish, a decoration in each slot.
    DecorationObjectsPlate* plate = stage->Plate();
    ASSERT_NE(plate, nullptr);
    const Vector2 board = ScreenOf(plate->objectsParent->GetPosition());
    EXPECT_GT(PixelsAround(board + Vector2(0.0f, -4.0f), 30.0f, Color(0.78f, 0.55f, 0.33f, 1.0f), 0.3f), 300)
        << "the wooden board";
    FoodDecorationWithSauce* sauce = nullptr;
    for (BaseDecoration* d : stage->Decorations()) {
        const Vector2 slot = ScreenOf(d->DecorationPlateObject()->Transform()->GetPosition() + Vector3(0.0f, 0.3f, 0.0f));
        EXPECT_GT(LitPixels(Rect{slot.x - 8.0f, slot.y - 8.0f, 16.0f, 16.0f}), 100) << "a tool in its slot";
        // Keeps the first sauce found while the loop goes on to check the remaining slots.
        if (!sauce) sauce = dynamic_cast<FoodDecorationWithSauce*>(d);
    }
    ASSERT_NE(sauce, nullptr) << "the hot dish offers a sauce";

    // The mouse picks the bottle (once a tool the autoplayer may have picked
    // is ready), then holds and circles over the dish.
    for (int i = 0; i < 180 && !stage->IsSkipAvailable().Value(); ++i) engine::Engine::Step();
    testing::Finger finger;
    const Vector2 pick = ScreenOf(sauce->DecorationPlateObject()->Transform()->GetPosition() + Vector3(0.0f, 0.3f, 0.0f));
    finger.Press(pick);
    finger.Release();
    // Waits up to 120 steps until the sauce is the current decoration and skipping is available
    // again, so the drawing press comes after the bottle has been brought over.
    for (int i = 0; i < 120 && !(stage->CurrentDecoration() == sauce && stage->IsSkipAvailable().Value()); ++i)
        engine::Engine::Step();
    ASSERT_EQ(stage->CurrentDecoration(), sauce) << "the bottle came over the dish";
    const Vector2 dish = ScreenOf(stage->TablewareContainer()->CurrentTransform()->GetPosition());
    finger.Press(dish);
    // Sixty moves trace almost one full turn (0 to 5.9 radians) of a flat ellipse that drifts
    // right a pixel per move. At i = 0 the offset is 30 - 30 = 0, so the stroke starts exactly at
    // the press point; by i = 59 it is about 57 pixels to the right.
    for (int i = 0; i < 60; ++i) {
        const float a = 0.1f * static_cast<float>(i);
        finger.Move(dish + Vector2(std::cos(a) * 30.0f + (i - 30) * 1.0f, std::sin(a) * 12.0f));
    }
    Frame(2);
    // Read while the finger is still down; the release waits until the pixels are checked.
    engine::Spline* line = sauce->Bottle()->CurrentSpline();
    ASSERT_NE(line, nullptr);
    ASSERT_GE(line->ControlPointsCount(), 10);
    if (const char* shot = std::getenv("KITCHEN_SCREENSHOT")) window->SaveScreenshot(shot);

    // The line shows in the sauce's colour where its points lie.
    const Color sauceColour = line->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->GetColor();
    int red = 0;
    const std::vector<Vector3> points = line->SampledPoints();
    // Tests every fourth point, and a point counts once if its 6 by 6 pixel patch holds at least
    // one pixel near the sauce's colour.
    for (size_t i = 0; i < points.size(); i += 4)
        red += PixelsAround(ScreenOf(points[i]), 3.0f, sauceColour, 0.3f) > 0 ? 1 : 0;
    // More than half the samples must show: 200 points give 50 samples, of which at least 26 have
    // to match.
    EXPECT_GT(red, static_cast<int>(points.size() / 4) / 2) << "the sauce line is seen over the dish";
    finger.Release();
}

}  // namespace
}  // namespace kitchen
