// What a person sees at the end of a smoothie: the plate of cocktail
// umbrellas in front of the glass, then the picked umbrella on the glass.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "stations/serving/decorations/drink_decoration_level_stage.h"
#include "stations/serving/decorations/food_decoration_with_object.h"
#include "tests/window/station_window.h"

namespace kitchen {
namespace {

// The eighth level of a new player's first day is a smoothie.
constexpr int kSmoothieLevel = 7;

using DrinkDecorationWindowTest = testing::StationWindowTest;

TEST_F(DrinkDecorationWindowTest, ThePlateOffersTheUmbrellasAndThePickedOneStandsOnTheGlass) {
    DrinkDecorationLevelStage* stage = PlayUntil<DrinkDecorationLevelStage>(kSmoothieLevel);
    ASSERT_NE(stage, nullptr) << "the smoothie never reached its umbrellas";
    Frame(1);
    if (const char* shot = std::getenv("KITCHEN_SCREENSHOT")) window->SaveScreenshot(shot);
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    // Every umbrella's canopy on the plate, in its own colour.
    for (BaseDecoration* umbrella : stage->Decorations()) {
        engine::Transform* canopy = umbrella->DecorationPlateObject()->Transform()->Find("Canopy");
        ASSERT_NE(canopy, nullptr);
        const Vector3 at = camera->WorldToScreenPoint(canopy->GetPosition());
        const Color colour = canopy->GetGameObject()->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->GetColor();
        EXPECT_GT(PixelsNear(Rect{at.x - 14.0f, at.y - 10.0f, 28.0f, 20.0f}, colour, 0.25f), 40)
            << testing::Describe(colour) << " drawn " << testing::Describe(At(at.x, at.y));
    }
    // The autoplayer taps one; it lands on the glass.
    engine::Ref<DrinkDecorationLevelStage> desk(stage);
    for (int frame = 0; frame < 60 * 5 && desk && !desk->SelectedDecoration(); ++frame) Frame(1);
    ASSERT_TRUE(desk && desk->SelectedDecoration());
    auto* umbrella = dynamic_cast<FoodDecorationWithObject*>(desk->SelectedDecoration());
    engine::Ref<engine::Transform> flying(umbrella->CreatedObject()->GetTransform());
    engine::Ref<engine::Transform> glassTop(
        FoodDecorationWithObject::FindDecorable(desk->TablewareContainer())->DecorationObjectTransform());
    for (int frame = 0; frame < 60 * 2 && flying && flying->GetParent() != glassTop.Get(); ++frame) Frame(1);
    ASSERT_TRUE(flying && flying->GetParent() == glassTop.Get()) << "the umbrella never landed";
    Frame(1);
    engine::Transform* canopy = flying->Find("Canopy");
    const Vector3 at = camera->WorldToScreenPoint(canopy->GetPosition());
    const Color colour = canopy->GetGameObject()->GetComponent<engine::MeshRenderer>()->GetSharedMaterial()->GetColor();
    EXPECT_GT(PixelsNear(Rect{at.x - 14.0f, at.y - 10.0f, 28.0f, 20.0f}, colour, 0.25f), 40)
        << "on the glass: " << testing::Describe(At(at.x, at.y));
}

}  // namespace
}  // namespace kitchen
