// The shop as a person sees it from the order screen: the popup over the
// counter with the equipped knife standing in its 3D preview, and the
// knives' cells below.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "core/boot/game_links.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "economy/popups/shop_popup.h"
#include "engine/core/find_objects.h"
#include "foundation/ui/popups/popup_manager.h"
#include "economy/statistics/statistics_manager.h"
#include "screens/menu/customer_screen.h"
#include "tests/support/finger.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

class ShopWindowTest : public testing::PhoneWindowTest {
protected:
    static Rect PixelsOf(const engine::RectTransform& rect) {
        std::array<engine::Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        return Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
};

TEST_F(ShopWindowTest, TheShopShowsTheEquippedKnifeInItsPreviewOverItsCells) {
    InstallGameLinks();
    // The shop button shows from the second order on.
    StatisticsManager::Instance()->CurrentLevelNumber() = 1;
    testing::BootGame();
    CustomerScreen* order = nullptr;
    for (int frame = 0; frame < 1800 && !order; ++frame) {
        engine::Engine::Step();
        auto* shown = engine::FindObjectOfType<CustomerScreen>();
        if (shown && !shown->shopButtons.empty() && shown->CurrentStartButton()->Button()->IsInteractable() &&
            frame > 300)
            order = shown;
    }
    ASSERT_NE(order, nullptr) << "the order screen never came";
    const testing::Finger finger;
    const engine::Vector2 at =
        AutoplayFinger::ScreenPointOfUI(*engine::GetRectTransform(order->shopButtons.front()->GetGameObject()));
    finger.Press(at);
    finger.Release();
    Frame(90);
    auto* shop = engine::FindObjectOfType<ShopPopup>();
    ASSERT_NE(shop, nullptr) << "the shop button opens the shop";
    if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/shop.png");

    // The preview: the scene's sky around the knife on its stand.
    const Rect preview = PixelsOf(*shop->shopPreview->rectTransform);
    const Color sky(0.86f, 0.93f, 0.98f, 1.0f);
    const float area = preview.width * preview.height;
    EXPECT_GT(PixelsNear(preview, sky, 0.06f), area * 0.3f) << "the preview scene is drawn into the picture";
    const Rect middle{preview.x + preview.width * 0.3f, preview.y + preview.height * 0.2f, preview.width * 0.4f,
                      preview.height * 0.6f};
    EXPECT_LT(PixelsNear(middle, sky, 0.06f), middle.width * middle.height * 0.9f)
        << "something stands in the middle of the preview";
    EXPECT_GT(PixelsNear(middle, Color(0.78f, 0.55f, 0.33f, 1.0f), 0.2f) +
                  PixelsNear(middle, Color(0.93f, 0.78f, 0.55f, 1.0f), 0.2f),
              0)
        << "the wooden stand";

    // The first cell: its white face with the chef's knife icon.
    ShopScreenTab* tab = shop->Tabs().front();
    ShopScreenCell* cell = tab->FindPage(0)->Cells().front();
    const Rect face = PixelsOf(*engine::GetRectTransform(cell->GetGameObject()));
    EXPECT_GT(PixelsNear(face, Color::White, 0.05f), face.width * face.height * 0.1f) << "the cell's face";
    EXPECT_GT(PixelsNear(face, Color(0.82f, 0.85f, 0.9f, 1.0f), 0.08f), 0) << "the knife's steel icon";
}

}  // namespace
}  // namespace kitchen
