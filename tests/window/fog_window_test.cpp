// The scene fog as a person sees it: the kitchen keeps its colours under the
// restaurant's faint fog, while the hubs far away sink into a blue haze once
// the camera has flown out to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/boot/game_links.h"
#include "core/restaurant/restaurant.h"
#include "engine/core/find_objects.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "foundation/ui/gui_manager.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"
#include "world/customers/fog_controller.h"

namespace kitchen {
namespace {

class FogWindowTest : public testing::PhoneWindowTest {
protected:
    static float Distance(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
};

TEST_F(FogWindowTest, TheHubSinksIntoItsBlueHazeUnlikeTheRestaurant) {
    InstallGameLinks();
    testing::BootGame();
    Restaurant* restaurant = nullptr;
    for (int frame = 0; frame < 1500; ++frame) {
        Frame();
        restaurant = engine::FindObjectOfType<Restaurant>();
        GUIManager* gui = GUIManager::InstanceIfExist();
        if (restaurant && gui && gui->ScreenManager()->ActualScreen() &&
            gui->ScreenManager()->ActualScreen()->currentScreenType == CustomUI::ScreenType::CustomerScreen)
            break;
    }
    ASSERT_NE(restaurant, nullptr);
    Frame(120);
    FogController* fog = restaurant->fogController.Get();
    ASSERT_NE(fog, nullptr);
    EXPECT_TRUE(engine::RenderSettings::fog);
    const float restaurantDensity = FogController::FogDensity();
    Color haze;
    for (const auto& look : fog->stateInfos)
        if (look.state == FogController::State::Hub) haze = look.fogColor;

    restaurant->ShowHub(nullptr);
    Frame(150);
    if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/hub_fog.png");
    EXPECT_GT(FogController::FogDensity(), restaurantDensity);
    // The middle of the view falls on the hub's ground, far from the camera.
    const engine::Rect middle{windowWidth * 0.3f, windowHeight * 0.35f, windowWidth * 0.4f, windowHeight * 0.15f};
    auto average = [&] {
        Color sum(0, 0, 0, 0);
        int n = 0;
        for (float x = middle.x; x < middle.xMax(); x += 8.0f)
            for (float y = middle.y; y < middle.yMax(); y += 8.0f, ++n) {
                const Color c = At(x, y);
                sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, 1.0f);
            }
        return Color(sum.r / n, sum.g / n, sum.b / n, 1.0f);
    };
    const Color hazy = average();
    // The same view under the restaurant's fog.
    fog->SetState(FogController::State::Default, true);
    Frame();
    const Color clear = average();
    EXPECT_LT(Distance(hazy, haze) + 0.08f, Distance(clear, haze))
        << "hub " << testing::Describe(hazy) << " against the restaurant's fog " << testing::Describe(clear);
}

}  // namespace
}  // namespace kitchen
