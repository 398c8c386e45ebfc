// What a person sees after a level: the coins with the collect-x offer and
// the stage marks in stage one, then the days map with its strip and points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/ui_art.h"
#include "core/boot/game_links.h"
#include "core/config/plovix_game_config.h"
#include "core/day/day_progress_controller.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/sdk/plovix.h"
#include "engine/ui/rect_transform_utility.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/results/default_result_screen.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

class ResultWindowTest : public testing::PhoneWindowTest {
protected:
    static Vector2 Centre(const engine::Component* c) {
        return AutoplayFinger::ScreenPointOfUI(*c->GetGameObject()->GetComponent<engine::RectTransform>());
    }
    static Rect Around(const Vector2& p, float half) { return Rect{p.x - half, p.y - half, 2.0f * half, 2.0f * half}; }
};

TEST_F(ResultWindowTest, StageOneShowsTheCoinsAndTheMapFollowsInStageTwo) {
    InstallGameLinks();
    testing::BootGame();
    for (int frame = 0; frame < 1500; ++frame) {
        Frame();
        GUIManager* gui = GUIManager::InstanceIfExist();
        if (gui && gui->ScreenManager() && gui->ScreenManager()->ActualScreen()) break;
    }
    Frame(60);
    // The full second stage, with the map and the next-level button.
    PlovixGameConfig config = engine::sdk::Plovix::getGameConfig<PlovixGameConfig>();
    config.showResultScreen = 1;
    engine::sdk::Plovix::setGameConfig(config);
    DayProgressController::SetLevelResultData(0, {CustomerReactionType::Happy, 40});
    GUIManager::ShowScreen(CustomUI::ScreenType::DefaultResultScreen, nullptr, nullptr);
    DefaultResultScreen* screen = nullptr;
    for (int frame = 0; frame < 60 && !screen; ++frame) {
        Frame();
        screen = dynamic_cast<DefaultResultScreen*>(GUIManager::Instance()->ScreenManager()->ActualScreen());
    }
    ASSERT_NE(screen, nullptr);
    const engine::Ref<DefaultResultScreen> alive(screen);
    // The coin panel has come in by 1.3 s.
    Frame(90);
    ASSERT_TRUE(alive) << "the result screen stays";
    ASSERT_NE(screen->CurrentScreenInfo(), nullptr);
    if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/result_stage_one.png");
    const CoinsRewardPanel* coins = screen->CurrentScreenInfo()->coinsRewardPanel.Get();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->coinsCountLabel->GetText(), "+120");
    EXPECT_GT(PixelsNear(Around(Centre(coins->cashImage.Get()), 8.0f), content::ui_palette::kCoin, 0.12f), 100)
        << "the coin beside the amount";
    EXPECT_GT(LitPixels(Around(Centre(coins->coinsCountLabel.Get()), 20.0f)), 20) << "the amount is written";
    // The collect-x offer has come in with the coins it multiplies.
    const engine::Image* collectX = screen->collectXButton->Button()->GetGameObject()->GetComponent<engine::Image>();
    ASSERT_NE(collectX, nullptr);
    // Beside its label, which is written across the middle.
    const Vector2 face = Centre(screen->collectXButton.Get()) + Vector2(-100.0f, 0.0f);
    EXPECT_GT(PixelsNear(Around(face, 8.0f), collectX->GetColor(), 0.12f), 150)
        << "the collect-x button, drawn " << testing::Describe(At(face));

    // Stage two: the map's strips across the middle, in the map's colours.
    screen->NextScreenStageButton_OnClick();
    Frame(150);
    ASSERT_TRUE(alive) << "the result screen waits in stage two";
    if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/result_map.png");
    const LocationMap* map = screen->locationMap.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_GE(map->Points().size(), 2u);
    const Vector2 first = Centre(map->Points()[0].Get());
    const Vector2 second = Centre(map->Points()[1].Get());
    EXPECT_LT(first.x, second.x);
    // The fill has run on to the second point: half way there the strip is
    // drawn in its front colour.
    LocationMapSpline* fill = map->FillSpline();
    ASSERT_NE(fill, nullptr);
    const int n = static_cast<int>(map->Points().size());
    EXPECT_NEAR(fill->FillValue(), fill->GetPositionFactor(1, n), 1e-3f);
    const engine::Vector3 onStrip = fill->spline->PointAtFraction(fill->GetPositionFactor(1, n) * 0.5f);
    const Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(nullptr, onStrip);
    const engine::Color front = fill->strip->GetMaterial()->GetColor("_TintColor");
    EXPECT_GT(PixelsNear(Around(at, 4.0f), front, 0.12f), 10)
        << "the fill strip between the points, drawn " << testing::Describe(At(at));
    EXPECT_TRUE(testing::Near(At(first), engine::Color::White, 0.15f)) << testing::Describe(At(first));
}

}  // namespace
}  // namespace kitchen
