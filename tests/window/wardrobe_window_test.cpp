// The wardrobe as a person sees it from the order screen: the camera on the
// player's cook at its spot with the dark plane behind, the skins' cells
// below, and the cook in the skin that was tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/boot/game_links.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "economy/popups/wardrobe_popup.h"
#include "engine/core/find_objects.h"
#include "engine/render/camera.h"
#include "economy/statistics/statistics_manager.h"
#include "screens/menu/customer_screen.h"
#include "tests/support/finger.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"
#include "world/customers/cook_controller.h"

namespace kitchen {
namespace {

// Plays at the phone's 540 by 960 and adds what the test repeats: tapping a UI element where it is
// laid out, and finding the pixel a world point falls on.
class WardrobeWindowTest : public testing::PhoneWindowTest {
protected:
    // The press goes to the element's place on the screen, as a player's would. Nothing is drawn
    // here, so the caller plays frames before it reads pixels.
    void Tap(const engine::Component* element) const {
        const testing::Finger finger;
        const Vector2 at = AutoplayFinger::ScreenPointOfUI(*engine::GetRectTransform(element->GetGameObject()));
        finger.Press(at);
        finger.Release();
    }
    // Drops the depth of the projected point. The result holds for the main camera's pose at the
    // time of the call.
    static Vector2 Screen(const Vector3& world) {
        const Vector3 p = engine::Camera::GetMain()->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
};

TEST_F(WardrobeWindowTest, TheCookStandsInTheWardrobeAndWearsTheTappedSkin) {
    InstallGameLinks();
    // The wardrobe button shows from the second order on.
    StatisticsManager::Instance()->CurrentLevelNumber() = 1;
    testing::BootGame();
    CustomerScreen* order = nullptr;
    // Steps without drawing, for at most 1800 frames. The screen is accepted only past frame 300
    // and once its start button takes a press.
    for (int frame = 0; frame < 1800 && !order; ++frame) {
        engine::Engine::Step();
        auto* shown = engine::FindObjectOfType<CustomerScreen>();
        if (shown && shown->wardrobeButton && shown->CurrentStartButton()->Button()->IsInteractable() && frame > 300)
            order = shown;
    }
    ASSERT_NE(order, nullptr) << "the order screen never came";
    Tap(order->wardrobeButton->button.Get());
    Frame(120);
    auto* wardrobe = engine::FindObjectOfType<WardrobePopup>();
    ASSERT_NE(wardrobe, nullptr) << "the wardrobe button opens the wardrobe";
    if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/wardrobe.png");

    Cook* cook = engine::FindObjectOfType<CookController>()->Cook();
    ASSERT_NE(cook, nullptr);
    const Vector2 jacket = Screen(cook->bodyPartsParent->GetPosition() + Vector3(0.0f, 20.0f, -5.0f));
    ASSERT_GT(jacket.x, 0.0f);
    ASSERT_LT(jacket.x, static_cast<float>(windowWidth));
    // White needs even its weakest channel to be bright, so the smallest of the three is tested.
    const Color white = At(jacket);
    EXPECT_GT(std::min({white.r, white.g, white.b}), 0.6f) << "the white jacket: " << testing::Describe(white);
    const Vector2 beside = Screen(cook->bodyPartsParent->GetPosition() + Vector3(16.0f, 20.0f, 0.0f));
    const Color back = At(beside);
    EXPECT_LT(back.r + back.g + back.b, 1.2f) << "the dark plane behind: " << testing::Describe(back);

    // The striped apron, tried on: blue across the body.
    WardrobePopupCell* apron = nullptr;
    for (WardrobePopupCell* cell : wardrobe->CurrentTab()->AllCells())
        if (cell->ShopItem()->ContentKey() == "81") apron = cell;
    ASSERT_NE(apron, nullptr);
    Tap(apron);
    Frame(60);
    if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/wardrobe_apron.png");
    // The same screen point as before the tap. The white jacket has about equal red and blue and
    // would fail the 1.3 ratio, so a pass means the skin changed.
    const Color blue = At(jacket);
    EXPECT_GT(blue.b, blue.r * 1.3f) << "the apron's blue: " << testing::Describe(blue);
}

}  // namespace
}  // namespace kitchen
