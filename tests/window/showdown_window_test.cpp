// What a person sees of the boss showdown: the cart with both dishes, the
// referees holding up their numbers, and the two cooks' result panels with
// the loser's darkened; after a win, the next location drawn in 3D.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "content/location_view.h"
#include "core/boot/game_links.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "engine/core/find_objects.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"
#include "world/hubs/new_location_screen.h"
#include "world/showdown/boss_customer_result_screen.h"
#include "world/showdown/boss_customer_screen.h"
#include "world/showdown/boss_hub_scene.h"

namespace kitchen {
namespace {

class ShowdownWindowTest : public testing::PhoneWindowTest {
protected:
    static Vector2 Screen(const Vector3& world) {
        const Vector3 p = engine::Camera::GetMain()->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    // The screen rectangle a world-space or overlay rectangle covers.
    static Rect ScreenRect(const engine::RectTransform& rect, bool world) {
        std::array<Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        Vector2 lo(1e9f), hi(-1e9f);
        for (const Vector3& c : corners) {
            const Vector2 s = world ? Screen(c) : Vector2(c.x, c.y);
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    static Color Hue(const Color& c) {
        const float top = std::max({c.r, c.g, c.b, 1e-3f});
        return Color(c.r / top, c.g / top, c.b / top, 1.0f);
    }
    static BossCustomerResultScreen* Result() {
        GUIManager* gui = GUIManager::InstanceIfExist();
        return gui ? dynamic_cast<BossCustomerResultScreen*>(gui->ScreenManager()->ActualScreen()) : nullptr;
    }
    bool Inside(const Rect& r) const { return r.x > 0 && r.y > 0 && r.xMax() < width && r.yMax() < height; }
    // The share of the rectangle's pixels that pass the test.
    template <class Test>
    float Share(const Rect& r, Test test) const {
        int passed = 0, all = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); y += 2)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); x += 2, ++all)
                if (test(At(static_cast<float>(x), static_cast<float>(y)))) ++passed;
        return all > 0 ? static_cast<float>(passed) / static_cast<float>(all) : 0.0f;
    }
};

TEST_F(ShowdownWindowTest, TheCartTheRefereesNumbersAndTheResultPanelsAreInSight) {
    engine::PlayerPrefs::SetInt("current_level_number", 32);
    engine::PlayerPrefs::SetInt("is_first_launch", 0);
    InstallGameLinks();
    testing::BootGame();
    for (int frame = 0; frame < 3000 && !engine::FindObjectOfType<Restaurant>(); ++frame) engine::Engine::Step();
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    player->levels = 1;
    // Headless until the result screen shows, then drawn as the player's dish is voted on.
    BossCustomerResultScreen* result = nullptr;
    bool orderSeen = false;
    for (int frame = 0; frame < 60000 && !result; ++frame) {
        engine::Engine::Step();
        result = Result();
        // The boss's order: a button per dish of its choice, each with its name.
        auto* order = dynamic_cast<BossCustomerScreen*>(GUIManager::InstanceIfExist()->ScreenManager()->ActualScreen());
        if (orderSeen || !order || order->HasSelected() ||
            order->recipeButtonShowAnimation->CurrentState() != MTweens::MTweenState::EndState)
            continue;
        orderSeen = true;
        Frame();
        if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/boss_order.png");
        ASSERT_GE(order->RecipeButtons().size(), 2u);
        for (const auto& button : order->RecipeButtons()) {
            const Rect r = ScreenRect(*button->GetGameObject()->GetComponent<engine::RectTransform>(), false);
            ASSERT_TRUE(Inside(r));
            EXPECT_GT(PixelsNear(r, Color(1.0f, 0.97f, 0.9f), 0.06f), r.width * r.height * 0.2f) << "the button";
            EXPECT_FALSE(button->recipeNameLabel->GetText().empty());
        }
    }
    EXPECT_TRUE(orderSeen);
    ASSERT_NE(result, nullptr) << "the showdown never began";
    // No one takes the way on while the screen is looked at.
    engine::Destroy(player->GetGameObject());
    engine::Engine::RunFor(6.6);
    Frame(6);
    const char* shots = std::getenv("KITCHEN_SHOTS");
    if (shots) window->SaveScreenshot(std::string(shots) + "/showdown_votes.png");
    auto* hub = dynamic_cast<BossHubScene*>(engine::FindObjectOfType<Restaurant>()->CurrentHubScene());
    ASSERT_NE(hub, nullptr);

    // The cart in its red below the referees, its two slots on top.
    WheelCart* cart = hub->wheelCart.Get();
    const Vector2 side = Screen(cart->GetTransform()->TransformPoint(Vector3(-25.0f, 11.0f, -12.5f)));
    ASSERT_TRUE(Inside(Rect{side.x - 1, side.y - 1, 2, 2}));
    EXPECT_TRUE(testing::Near(Hue(At(side)), Hue(Color(0.75f, 0.15f, 0.18f)), 0.2f)) << testing::Describe(At(side));

    // The referees' signs are up with their numbers, dark on the white board.
    for (const auto& referee : hub->refereeCustomers) {
        SCOPED_TRACE(referee->GetGameObject()->GetName());
        ASSERT_FALSE(referee->votingValueLabel->GetText().empty());
        const Rect board = ScreenRect(*referee->votingValueLabel->GetRectTransform(), true);
        ASSERT_TRUE(Inside(board)) << board.x << ", " << board.y;
        const float area = board.width * board.height;
        EXPECT_GT(PixelsNear(board, Color(1.0f, 0.98f, 0.9f), 0.2f), area * 0.15f) << "the board";
        EXPECT_GT(PixelsNear(board, Color(0.12f, 0.1f, 0.12f), 0.15f), area * 0.03f) << "the number";
    }

    // The panels in their colours with the averages in gold; once the
    // outcome is up the loser's is darkened by its blackout.
    const auto panels = {result->playerResultPanel, result->bossResultPanel};
    const auto expectPanels = [&](bool outcome) {
        for (const auto& ref : panels) {
            auto* back = ref->GetTransform()->Find("Back")->GetGameObject()->GetComponent<engine::Image>();
            const Rect r = ScreenRect(*back->GetRectTransform(), false);
            ASSERT_TRUE(Inside(r));
            const bool lost = outcome && (ref == result->bossResultPanel) == result->IsWin();
            Color expected = back->GetColor();
            if (lost) expected = Color(expected.r * 0.8f, expected.g * 0.8f, expected.b * 0.8f, 1.0f);
            EXPECT_GT(PixelsNear(r, expected, 0.05f), r.width * r.height * 0.3f)
                << (lost ? "darkened " : "") << testing::Describe(expected) << " drawn "
                << testing::Describe(At(r.x + 8, r.y + r.height * 0.5f));
            EXPECT_GT(PixelsNear(r, lost ? Color(0.78f, 0.62f, 0.18f) : Color(0.98f, 0.78f, 0.22f), 0.08f), 40)
                << "the average in gold";
        }
    };
    expectPanels(false);
    for (int frame = 0; frame < 600 && !result->IsResultShown(); ++frame) engine::Engine::Step();
    ASSERT_TRUE(result->IsResultShown());
    Frame(45);
    if (shots) window->SaveScreenshot(std::string(shots) + "/showdown_result.png");
    expectPanels(true);
}

TEST_F(ShowdownWindowTest, TheNextLocationIsDrawnIn3DUnderItsName) {
    // The first boss's last order: the beach comes next.
    engine::PlayerPrefs::SetInt("current_level_number", 35);
    engine::PlayerPrefs::SetInt("is_first_launch", 0);
    InstallGameLinks();
    testing::BootGame();
    // Shown over the boss's order, once that has come up.
    const auto shown = [] {
        GUIManager* gui = GUIManager::InstanceIfExist();
        return gui && gui->ScreenManager() ? gui->ScreenManager()->ActualScreen() : nullptr;
    };
    for (int frame = 0; frame < 3000 && !(shown() && shown()->currentScreenType == CustomUI::ScreenType::ShowdownStart);
         ++frame)
        engine::Engine::Step();
    GUIManager::ShowScreen(CustomUI::ScreenType::NewLocation, nullptr, nullptr);
    engine::Ref<NewLocationScreen> screen(dynamic_cast<NewLocationScreen*>(shown()));
    ASSERT_TRUE(screen);
    for (int frame = 0; frame < 300 && screen && screen->locationShowAnimation->CurrentState() != MTweens::MTweenState::EndState;
         ++frame)
        engine::Engine::Step();
    ASSERT_TRUE(screen);
    Frame(3);
    if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/new_location.png");
    EXPECT_EQ(screen->locationNameLabel->GetText(), "Sunny Beach");
    auto* view = screen->GetGameObject()->GetComponentInChildren<content::LocationView>();
    ASSERT_NE(view, nullptr);
    const Rect r = ScreenRect(*view->GetGameObject()->GetComponent<engine::RectTransform>(), false);
    ASSERT_TRUE(Inside(r));
    // The beach's sand in front and its blue backdrop behind, with the plots
    // and bushes on the sand in colours of their own: a picture of the place,
    // not one flat colour.
    const Color sand(0.96f, 0.86f, 0.6f);
    const float ground = Share(r, [&](const Color& c) { return testing::Near(Hue(c), Hue(sand), 0.12f); });
    const float blue = Share(r, [](const Color& c) { return c.b > c.r + 0.15f; });
    EXPECT_GT(ground, 0.3f) << testing::Describe(At(r.x + r.width * 0.5f, r.y + r.height * 0.2f));
    EXPECT_GT(blue, 0.1f) << testing::Describe(At(r.x + r.width * 0.5f, r.y + r.height * 0.9f));
    const float darker = Share(r, [](const Color& c) { return c.r + c.g + c.b < 1.8f && c.b <= c.r + 0.15f; });
    EXPECT_GT(darker, 0.03f) << "the plots and bushes";
}

}  // namespace
}  // namespace kitchen
