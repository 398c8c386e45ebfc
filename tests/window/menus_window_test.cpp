// What a person sees before an order and at a day's end: the order screen
// with the day's dots, the order's banner, the settings and the start
// button; the day result with its customers' faces, the earnings and the
// claim and No buttons.
#include <gtest/gtest.h>

#include <array>

#include "content/ui_art.h"
#include "core/boot/game_links.h"
#include "core/day/day_progress_controller.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "engine/core/find_objects.h"
#include "engine/ui/canvas_group.h"
#include "foundation/ui/gui_manager.h"
#include "screens/menu/customer_screen.h"
#include "screens/results/day_result_screen.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

class MenusWindowTest : public testing::PhoneWindowTest {
protected:
    static Rect PixelsOf(const engine::Component& on) {
        std::array<Vector3, 4> corners;
        engine::GetRectTransform(on.GetGameObject())->GetWorldCorners(corners);
        return Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    static Rect Shrunk(const Rect& r, float by) {
        return Rect{r.x + r.width * by, r.y + r.height * by, r.width * (1.0f - 2.0f * by), r.height * (1.0f - 2.0f * by)};
    }
    static Vector2 Centre(const engine::Component& on) {
        return AutoplayFinger::ScreenPointOfUI(*engine::GetRectTransform(on.GetGameObject()));
    }
    // Boots into the first order screen and waits until it has come in.
    CustomerScreen* BootToOrder() {
        InstallGameLinks();
        testing::BootGame();
        for (int frame = 0; frame < 900; ++frame) {
            Frame();
            auto* screen = engine::FindObjectOfType<CustomerScreen>();
            if (screen && engine::CanvasGroup::Combined(screen->GetTransform()).alpha >= 1.0f) return screen;
        }
        return nullptr;
    }
    // The share of the rectangle's inner part drawn near the colour.
    float Share(const Rect& rect, const Color& color, float tolerance = testing::kColourTolerance) const {
        const Rect inner = Shrunk(rect, 0.15f);
        return PixelsNear(inner, color, tolerance) / (inner.width * inner.height);
    }
};

TEST_F(MenusWindowTest, TheOrderScreenShowsTheDaysDotsTheBannerAndItsButtons) {
    CustomerScreen* screen = BootToOrder();
    ASSERT_NE(screen, nullptr) << "the order screen never came up";
    Frame(84);
    DayCustomersProgressBar* bar = screen->CurrentDayCustomersProgressBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Items().size(), 3u);
    // The first order's dot is the one to serve; the others wait in grey.
    const Color ready(1.0f, 0.72f, 0.2f, 1.0f), idle(0.75f, 0.7f, 0.65f, 1.0f);
    EXPECT_TRUE(testing::Near(At(Centre(*bar->Items()[0])), ready)) << testing::Describe(At(Centre(*bar->Items()[0])));
    EXPECT_TRUE(testing::Near(At(Centre(*bar->Items()[2])), idle)) << testing::Describe(At(Centre(*bar->Items()[2])));
    EXPECT_GT(Share(PixelsOf(*bar), content::ui_palette::kPanel), 0.3f) << "the bar's panel behind the dots";
    // The order's banner is up, in its gold.
    const Rect banner = PixelsOf(*screen->showOrderAnimation->GetTransform()->GetParent()->GetGameObject()->GetTransform());
    EXPECT_GT(Share(banner, content::ui_palette::kCoin), 0.4f);
    // The settings button at the top right and the start button below.
    EXPECT_GT(Share(PixelsOf(*screen->settingsButtonPanel), Color(0.3f, 0.55f, 0.9f, 1.0f)), 0.5f);
    EXPECT_GT(Share(PixelsOf(*screen->CurrentStartButton()), content::ui_palette::kButton), 0.5f);
}

TEST_F(MenusWindowTest, TheDayResultShowsTheFacesTheEarningsAndItsButtons) {
    ASSERT_NE(BootToOrder(), nullptr);
    // A day of a very happy, a happy and a sad customer.
    const CustomerReactionType day[] = {CustomerReactionType::VeryHappy, CustomerReactionType::Happy,
                                        CustomerReactionType::Sad};
    for (int i = 0; i < 3; ++i) DayProgressController::SetLevelResultData(i, {day[i], 0});
    GUIManager::ShowScreen(CustomUI::ScreenType::DayResult, nullptr, nullptr);
    DayResultScreen* screen = nullptr;
    for (int frame = 0; frame < 120 && !screen; ++frame) {
        Frame();
        screen = engine::FindObjectOfType<DayResultScreen>();
    }
    ASSERT_NE(screen, nullptr);
    Frame(240);
    const auto& icons = screen->dayResultPanel->Icons();
    ASSERT_EQ(icons.size(), 3u);
    const Color faces[] = {Color(0.3f, 0.8f, 0.3f, 1.0f), Color(0.7f, 0.85f, 0.3f, 1.0f), Color(0.95f, 0.6f, 0.2f, 1.0f)};
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(Share(PixelsOf(*icons[static_cast<size_t>(i)]), faces[i], 0.08f), 0.3f) << "face " << i;
    EXPECT_EQ(screen->earnedCashCountLabel->GetText(), "6");
    EXPECT_GT(Share(PixelsOf(*screen->earnedCashCountLabel), content::ui_palette::kLabel, 0.1f), 0.02f)
        << "the earnings are written on their panel";
    EXPECT_GT(Share(PixelsOf(*screen->collectXButton), content::ui_palette::kButton), 0.4f);
    EXPECT_GT(Share(PixelsOf(*screen->noButton), Color(0.6f, 0.55f, 0.5f, 1.0f)), 0.4f);
}

}  // namespace
}  // namespace kitchen
