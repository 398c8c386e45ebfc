// What a person sees as the game boots in its window: the loading bar, then
// the order screen with its start button over the kitchen.
#include <gtest/gtest.h>

#include <array>

#include "content/ui_art.h"
#include "core/boot/game_links.h"
#include "engine/core/find_objects.h"
#include "engine/ui/canvas_group.h"
#include "screens/menu/customer_screen.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"

namespace kitchen {
namespace {

class BootTest : public testing::PhoneWindowTest {
protected:
    // The game's own start: the links, the SDK, then the loading scene.
    static void Boot() {
        InstallGameLinks();
        testing::BootGame();
    }

    // The screen pixels a UI rectangle covers (the interface is an overlay).
    static Rect PixelsOf(const engine::RectTransform& rect) {
        std::array<Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        return Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    static Rect Shrunk(const Rect& r, float by) {
        return Rect{r.x + r.width * by, r.y + r.height * by, r.width * (1.0f - 2.0f * by), r.height * (1.0f - 2.0f * by)};
    }
};

TEST_F(BootTest, TheLoadingBarThenTheOrderScreensStartButtonInItsRectangle) {
    Boot();
    Frame(2);
    // The loading bar across the lower part of the screen: its dark back
    // shows past the full fill's end, whatever the progress.
    const Vector2 barEnd(windowWidth * 0.5f + 155.0f, windowHeight * 0.2f);
    EXPECT_TRUE(testing::Near(At(barEnd), content::ui_palette::kBarBack)) << testing::Describe(At(barEnd));

    CustomerScreen* screen = nullptr;
    for (int frame = 0; frame < 900; ++frame) {
        Frame();
        screen = engine::FindObjectOfType<CustomerScreen>();
        if (screen && screen->CurrentStartButton() &&
            engine::CanvasGroup::Combined(screen->GetTransform()).alpha >= 1.0f)
            break;
        screen = nullptr;
    }
    ASSERT_NE(screen, nullptr) << "the order screen never came up";
    // The start button comes a second after the screen, the order's banner
    // a moment later.
    Frame(84);

    engine::Button* button = screen->CurrentStartButton()->Button();
    const Rect rect = PixelsOf(*button->GetGameObject()->GetComponent<engine::RectTransform>());
    ASSERT_GT(rect.width, 100.0f);
    ASSERT_TRUE(rect.x >= 0.0f && rect.xMax() <= windowWidth && rect.y >= 0.0f && rect.yMax() <= windowHeight);
    const Color face = content::ui_palette::kButton, letters = content::ui_palette::kLabelOnButton;
    const Rect inner = Shrunk(rect, 0.1f);
    const float area = inner.width * inner.height;
    // The face fills its rectangle, with the label's letters on it.
    EXPECT_GT(PixelsNear(inner, face), area * 0.6f);
    EXPECT_GT(PixelsNear(inner, letters, 0.08f), area * 0.03f);
    EXPECT_LT(PixelsNear(inner, letters, 0.08f), area * 0.4f);
    // Just outside its rectangle the button is not drawn.
    for (const Rect& beside : {Rect{rect.x, rect.y - 12.0f, rect.width, 6.0f}, Rect{rect.x, rect.yMax() + 6.0f, rect.width, 6.0f},
                               Rect{rect.x - 12.0f, rect.y, 6.0f, rect.height}, Rect{rect.xMax() + 6.0f, rect.y, 6.0f, rect.height}})
        EXPECT_LT(PixelsNear(beside, face, 0.05f), beside.width * beside.height * 0.05f);

    // The order's banner says the order's number.
    engine::Text* label = screen->orderLabel.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "1");
    const Rect panel = PixelsOf(*label->GetRectTransform());
    EXPECT_GT(PixelsNear(panel, content::ui_palette::kLabel, 0.1f), panel.width * panel.height * 0.02f);
}

}  // namespace
}  // namespace kitchen
