// What a person sees at the waffle station: the open waffle maker with the
// bag piping batter over its iron, the batter bar and then the next button.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/find_objects.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "stations/cooking/waffle_maker/ui_wafflemaker_level_stage.h"
#include "stations/cooking/waffle_maker/wafflemaker_level_stage.h"
#include "tests/window/station_window.h"

namespace kitchen {
namespace {

// The waffle is the first order of a new player's fifth day.
constexpr int kWaffleLevel = 14;

using WaffleMakerWindowTest = testing::StationWindowTest;

TEST_F(WaffleMakerWindowTest, TheBagPipesBatterOverTheOpenIronAndTheNextButtonComes) {
    WafflemakerLevelStage* stage = PlayUntil<WafflemakerLevelStage>(kWaffleLevel);
    ASSERT_NE(stage, nullptr) << "the waffle stage never started";
    auto* ui = engine::FindObjectOfType<UIWafflemakerLevelStage>();
    ASSERT_NE(ui, nullptr);
    engine::Button* next = ui->nextStageButton->Button();
    // Until the button takes a press: the minimum of batter is on the waffle.
    for (int frame = 0; frame < 60 * 30 && !next->interactable; ++frame) Frame(1);
    ASSERT_TRUE(next->interactable) << "the next button never came";
    Frame(2);
    if (const char* shot = std::getenv("KITCHEN_SCREENSHOT")) window->SaveScreenshot(shot);

    // The batter bar is full of its orange, and the green next button shows under it.
    const Rect bar = PixelsOf(*ui->progressBar->GetGameObject()->GetComponent<engine::RectTransform>());
    const Rect filled{bar.x + 6.0f, bar.y + bar.height * 0.3f, bar.width - 12.0f, bar.height * 0.4f};
    EXPECT_GT(PixelsNear(filled, Color(1.0f, 0.72f, 0.2f, 1.0f)), filled.width * filled.height * 0.6f);
    const Rect button = PixelsOf(*next->GetGameObject()->GetComponent<engine::RectTransform>());
    const Rect face{button.x + button.width * 0.05f, button.y + button.height * 0.1f, button.width * 0.15f,
                    button.height * 0.8f};
    EXPECT_GT(PixelsNear(face, Color(0.35f, 0.78f, 0.35f, 1.0f)), face.width * face.height * 0.5f);

    // The machine's red body stands in the middle of the picture, under the white bag.
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    const Vector3 base = camera->WorldToScreenPoint(stage->Wafflemaker()->GetTransform()->GetPosition() +
                                                    Vector3(0.0f, 0.2f, -1.05f));
    EXPECT_GT(base.x, windowWidth * 0.2f);
    EXPECT_LT(base.x, windowWidth * 0.8f);
    const Rect front{base.x - 60.0f, base.y - 10.0f, 120.0f, 20.0f};
    EXPECT_GT(PixelsNear(front, Color(0.9f, 0.35f, 0.3f, 1.0f), 0.25f), 600) << "the machine's red front";
    const Vector3 bagAt = camera->WorldToScreenPoint(stage->DoughBag()->GetTransform()->GetPosition() +
                                                     Vector3(0.0f, 0.6f, 0.0f));
    EXPECT_GT(LitPixels(Rect{bagAt.x - 15.0f, bagAt.y - 15.0f, 30.0f, 30.0f}), 200) << "the bag over the iron";
}

}  // namespace
}  // namespace kitchen
