// What a person sees at the dough station: the piping bag over the pie pan,
// the dough piling on the pie, and the bar of the bag's use over the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/find_objects.h"
#include "engine/render/camera.h"
#include "stations/cooking/dough/dough_level_stage.h"
#include "stations/cooking/dough/ui_dough_level_stage.h"
#include "tests/window/station_window.h"

namespace kitchen {
namespace {

// The pie is the first order of a new player's fourth day.
constexpr int kPieLevel = 10;

using DoughWindowTest = testing::StationWindowTest;

TEST_F(DoughWindowTest, TheBagPipesDoughOntoThePieUnderTheBagsBar) {
    DoughLevelStage* stage = PlayUntil<DoughLevelStage>(kPieLevel);
    ASSERT_NE(stage, nullptr) << "the dough stage never started";
    // Half the bag piped.
    Frame(300);
    ASSERT_NE(RunningStage<DoughLevelStage>(), nullptr);
    if (const char* shot = std::getenv("KITCHEN_SCREENSHOT")) window->SaveScreenshot(shot);

    // The bar of the bag's use is about half filled with its orange.
    auto* ui = engine::FindObjectOfType<UIDoughLevelStage>();
    ASSERT_NE(ui, nullptr);
    const Rect bar = PixelsOf(*ui->progressBar->GetGameObject()->GetComponent<engine::RectTransform>());
    ASSERT_GT(bar.width, 100.0f);
    const float filled = stage->StageProgress().Value();
    EXPECT_GT(filled, 0.3f);
    EXPECT_LT(filled, 0.8f);
    const Rect done{bar.x + 4.0f, bar.y + bar.height * 0.3f, bar.width * filled * 0.8f, bar.height * 0.4f};
    const Rect left{bar.x + bar.width * (filled + 0.1f), bar.y + bar.height * 0.3f,
                    bar.width * (0.85f - filled), bar.height * 0.4f};
    EXPECT_GT(PixelsNear(done, Color(1.0f, 0.72f, 0.2f, 1.0f)), done.width * done.height * 0.5f);
    EXPECT_LT(PixelsNear(left, Color(1.0f, 0.72f, 0.2f, 1.0f)), left.width * left.height * 0.1f);

    // The pan stands in the middle of the picture with pale dough on the pie,
    // and the white bag above it.
    engine::Camera* camera = engine::Camera::GetMain();
    ASSERT_NE(camera, nullptr);
    const Vector3 pie = camera->WorldToScreenPoint(stage->Container()->Pie()->GetPosition());
    EXPECT_GT(pie.x, windowWidth * 0.2f);
    EXPECT_LT(pie.x, windowWidth * 0.8f);
    const Rect onPie{pie.x - 60.0f, pie.y - 25.0f, 120.0f, 50.0f};
    EXPECT_GT(PixelsNear(onPie, Color(0.98f, 0.9f, 0.68f, 1.0f), 0.2f), 300) << "the dough on the pie";
    const Vector3 bagAt = camera->WorldToScreenPoint(stage->DoughBag()->GetTransform()->GetPosition() +
                                                     Vector3(0.0f, 0.6f, 0.0f));
    const Rect onBag{bagAt.x - 15.0f, bagAt.y - 15.0f, 30.0f, 30.0f};
    EXPECT_GT(LitPixels(onBag), 200) << "the bag over the pan";
}

}  // namespace
}  // namespace kitchen
