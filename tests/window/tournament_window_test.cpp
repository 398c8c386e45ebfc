// The tournament's podium as a person sees it: opened from the order
// screen's button, the bronze league's backdrop behind a row of dressed
// cooks with the player in the middle, and the close button below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/tournament_templates.h"
#include "core/boot/game_links.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/ui/gui_manager.h"
#include "screens/menu/customer_screen.h"
#include "tests/support/game_boot.h"
#include "tests/support/newer_order_layout.h"
#include "tests/window/window_fixture.h"
#include "world/customers/cook.h"
#include "world/tournament/tournament_driver.h"
#include "world/tournament/tournament_hub_scene.h"

namespace kitchen {
namespace {

class TournamentWindowTest : public testing::PhoneWindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        // Inside the authored window, so the podium is the same every run.
        DateTime noon;
        DateTime::TryCreate(2030, 5, 1, 12, 0, 0, DateTimeKind::Utc, noon);
        DateTime::SetClock(std::make_shared<FixedDateTimeClock>(noon.Ticks(), 0));
    }
    void TearDown() override {
        DateTime::SetClock(nullptr);
        WindowTest::TearDown();
    }

    static Vector2 Screen(const Vector3& world) {
        const Vector3 p = engine::Camera::GetMain()->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    static Color Hue(const Color& c) {
        const float top = std::max({c.r, c.g, c.b, 1e-3f});
        return Color(c.r / top, c.g / top, c.b / top, 1.0f);
    }
    void Tap(const Vector2& at) {
        engine::Input::TouchDown(0, at);
        Frame();
        engine::Input::TouchUp(0);
        Frame();
    }
    static engine::Button* TournamentButton() {
        GUIManager* gui = GUIManager::InstanceIfExist();
        auto* screen = gui && gui->ScreenManager() ? dynamic_cast<CustomerScreen*>(gui->ScreenManager()->ActualScreen())
                                                   : nullptr;
        return screen ? OrderScreenTournamentButton(*screen) : nullptr;
    }
};

TEST_F(TournamentWindowTest, ThePodiumShowsTheLeagueBehindARowOfCooksAndACloseButton) {
    InstallGameLinks();
    testing::UseNewerOrderLayout(ScratchDataDirectory() / "tournament_window");
    testing::BootGame();
    for (int frame = 0; frame < 1500 && !TournamentButton(); ++frame) Frame();
    ASSERT_NE(TournamentButton(), nullptr) << "the order screen never came with its tournament button";
    Frame(90);
    Tap(AutoplayFinger::ScreenPointOfUI(*TournamentButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    TournamentHubScene* podium = nullptr;
    for (int frame = 0; frame < 300 && !podium; ++frame) {
        Frame();
        podium = TournamentManager::Instance()->ShownScene();
    }
    ASSERT_NE(podium, nullptr);
    Frame(90);
    if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/podium.png");

    // The backdrop in the league's colour above the cooks' heads.
    const Vector3 anchor = podium->playerCookTransform->GetPosition();
    const Vector2 sky = Screen(anchor + Vector3(-30.0f, 70.0f, 38.0f));
    EXPECT_TRUE(testing::Near(Hue(At(sky)), Hue(content::tournament_palette::kBronze), 0.2f)) << testing::Describe(At(sky));

    // The player's cook at the anchor and its neighbours a rank to each side,
    // each in its jacket or apron, not the backdrop.
    const TournamentManager::CookInfo* player = podium->PlayerInfo();
    ASSERT_NE(player, nullptr);
    int cooksSeen = 0;
    for (const auto& info : podium->Cooks()) {
        const int offset = player->currentPosition - info.currentPosition;
        if (std::abs(offset) > 1 || !info.cook) continue;
        const Vector2 chest = Screen(info.cook->bodyPartsParent->GetPosition() + Vector3(0.0f, 20.0f, -7.5f));
        EXPECT_NEAR(chest.x, Screen(anchor + Vector3(content::kTournamentCookSpacing * offset, 20.0f, -7.5f)).x, 2.0f);
        const Color drawn = At(chest);
        EXPECT_FALSE(testing::Near(Hue(drawn), Hue(content::tournament_palette::kBronze), 0.15f))
            << "a cook at rank " << info.currentPosition << " drawn as " << testing::Describe(drawn);
        ++cooksSeen;
    }
    EXPECT_GE(cooksSeen, 2);

    // The close button, green with its white label, under the row.
    const Vector2 close =
        AutoplayFinger::ScreenPointOfUI(*podium->closeButton->GetGameObject()->GetComponent<engine::RectTransform>());
    EXPECT_GT(PixelsNear({close.x - 80.0f, close.y - 30.0f, 160.0f, 60.0f}, Color(0.35f, 0.78f, 0.35f)), 1000);

    Tap(close);
    for (int frame = 0; frame < 300 && TournamentManager::Instance()->IsSceneShown(); ++frame) Frame();
    EXPECT_FALSE(TournamentManager::Instance()->IsSceneShown());
}

}  // namespace
}  // namespace kitchen
