// What a person sees at the blender and the oven: the jug filling with the
// fruit's colour above its motor under the hold's bar, and the oven with the
// pie shut in under its round dial, while the autoplayer plays them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/camera.h"
#include "stations/cooking/blender/blender_level_stage.h"
#include "stations/cooking/oven/baker_level_stage.h"
#include "tests/window/station_window.h"

namespace kitchen {
namespace {

// The smoothie and the pie of a new player's first day.
constexpr int kSmoothieLevel = 7;
constexpr int kPieLevel = 10;

class CookingStationsWindowTest : public testing::StationWindowTest {
protected:
    void Shot(const char* name) {
        if (const char* folder = std::getenv("KITCHEN_SCREENSHOT_DIR"))
            window->SaveScreenshot(std::string(folder) + "/" + name + ".png");
    }
};

TEST_F(CookingStationsWindowTest, TheJugFillsWithTheFruitsColourAboveItsMotorUnderTheBar) {
    BlenderLevelStage* stage = PlayUntil<BlenderLevelStage>(kSmoothieLevel, [](BlenderLevelStage& s) {
        return s.Blender()->LiquidController()->FillAmount() > 0.4f;
    });
    ASSERT_NE(stage, nullptr) << "the blending stage never got under way";
    Frame(2);
    Shot("blender");

    // The bar shows its correct window in yellow, cold before it.
    IngameProgressBar* bar = stage->ingameProgressBar.Get();
    ASSERT_TRUE(bar->GetGameObject()->ActiveInHierarchy());
    const Rect shape = PixelsOf(*bar->progressBarRectTransform);
    ReleaseInTimeEvent* event = stage->Controller()->GetReleaseInTimeEvent();
    const float from = event->RelativeCurvedCorrectTimeDelay(),
                to = event->RelativeCurvedCorrectTimeDuration();
    const Rect window{shape.x + shape.width * (from + 0.04f), shape.y + shape.height * 0.3f,
                      shape.width * (to - from - 0.08f), shape.height * 0.4f};
    const Rect before{shape.x + shape.width * 0.03f, shape.y + shape.height * 0.3f,
                      shape.width * (from - 0.1f), shape.height * 0.4f};
    EXPECT_GT(PixelsNear(window, Color(1.0f, 0.78f, 0.2f, 1.0f)), window.width * window.height * 0.4f);
    EXPECT_GT(PixelsNear(before, Color(0.3f, 0.26f, 0.24f, 1.0f)), before.width * before.height * 0.4f);

    // The liquid stands in the jug in the mixed colour; the red motor is below it.
    engine::Camera* camera = engine::Camera::GetMain();
    LiquidController* liquid = stage->Blender()->LiquidController();
    const Vector3 base = liquid->cylinderTransform->GetPosition();
    const Vector3 inLiquid =
        camera->WorldToScreenPoint(base + Vector3(0.0f, liquid->FillAmount() * 0.4f, 0.0f));
    // The motor's front below its panel.
    const Vector3 motor = camera->WorldToScreenPoint(base + Vector3(0.0f, -0.52f, -0.66f));
    EXPECT_GT(inLiquid.y, shape.yMax()) << "the jug stands above the bar";
    const Color mix = liquid->LiquidColor();
    const Rect liquidArea{inLiquid.x - 15.0f, inLiquid.y - 8.0f, 30.0f, 16.0f};
    EXPECT_GT(PixelsNear(liquidArea, Color(mix.r, mix.g, mix.b, 1.0f), 0.2f), 100) << "the liquid's colour";
    const Rect motorArea{motor.x - 20.0f, motor.y - 6.0f, 40.0f, 12.0f};
    EXPECT_GT(PixelsNear(motorArea, Color(0.9f, 0.3f, 0.25f, 1.0f), 0.25f), 100) << "the motor base";
}

TEST_F(CookingStationsWindowTest, TheOvenBakesThePieUnderItsRoundDial) {
    BakerLevelStage* stage = PlayUntil<BakerLevelStage>(
        kPieLevel, [](BakerLevelStage& s) { return s.StageProgress().Value() > 0.2f; });
    ASSERT_NE(stage, nullptr) << "the baking stage never got under way";
    Frame(2);
    Shot("oven");

    // The dial's green zone lies clockwise from the top at its plain bounds.
    IngameRoundProgressBar* dial = stage->ingameProgressBar.Get();
    ASSERT_TRUE(dial->GetGameObject()->ActiveInHierarchy());
    const Rect disc = PixelsOf(*dial->GetGameObject()->GetComponent<engine::RectTransform>());
    ReleaseInTimeEvent* event = stage->Strategy()->GetReleaseInTimeEvent();
    auto at = [&](float share, float radius) {
        const float angle = share * 2.0f * 3.14159265f;
        return Rect{disc.x + disc.width * (0.5f + radius * std::sin(angle)) - 4.0f,
                    disc.y + disc.height * (0.5f + radius * std::cos(angle)) - 4.0f, 8.0f, 8.0f};
    };
    const float perfect = 0.5f * (event->RelativePerfectTimeDelay() + event->RelativePerfectTimeDuration());
    EXPECT_GT(PixelsNear(at(perfect, 0.4f), Color(0.35f, 0.8f, 0.35f, 1.0f)), 40) << "the green zone";
    EXPECT_GT(PixelsNear(at(0.97f, 0.4f), Color(0.3f, 0.26f, 0.24f, 1.0f)), 40) << "cold past the zones";

    // The oven's white enamel stands above the dial with its door shut.
    engine::Camera* camera = engine::Camera::GetMain();
    const Vector3 oven =
        camera->WorldToScreenPoint(stage->baker->GetTransform()->GetPosition() + Vector3(0.0f, 1.32f, -1.5f));
    EXPECT_GT(oven.y, disc.yMax());
    const Rect door{oven.x - 30.0f, oven.y - 3.0f, 60.0f, 6.0f};
    EXPECT_GT(PixelsNear(door, Color(0.92f, 0.92f, 0.88f, 1.0f), 0.2f), 150) << "the shut door's enamel";
}

}  // namespace
}  // namespace kitchen
