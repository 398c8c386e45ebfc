// What a person sees of the hubs and the delivery in the window: the day's
// hub with its built furniture and guests under the new popup's buttons, and
// the delivery box opened in the content room with the item over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "core/boot/game_links.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/restaurant/restaurant.h"
#include "engine/core/find_objects.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/menu/customer_screen.h"
#include "tests/support/booted_game_views.h"
#include "tests/support/game_boot.h"
#include "tests/window/window_fixture.h"
#include "world/content/content_room.h"
#include "world/content/content_unlock_screen.h"
#include "world/hubs/hub_screen_new.h"

namespace kitchen {
namespace {

using Type = HubUpgradeButtonNew::ButtonType;

using testing::Director;
using testing::OrderScreen;

HubScreenNew* HubPopup() { return testing::OpenPopupOf<HubScreenNew>(); }

class HubWindowTest : public testing::PhoneWindowTest {
protected:
    // A stored game at the level, booted to its order screen.
    void BootAt(int level) {
        engine::PlayerPrefs::SetInt("current_level_number", level);
        engine::PlayerPrefs::SetInt("is_first_launch", 0);
        InstallGameLinks();
        testing::BootGame();
        for (int frame = 0; frame < 1500 && !(OrderScreen() && Director()); ++frame) Frame();
        ASSERT_TRUE(OrderScreen() && Director()) << "the order screen never came up";
        Frame(60);
    }
    void Tap(const engine::RectTransform& rect) {
        const Vector2 at = AutoplayFinger::ScreenPointOfUI(rect);
        engine::Input::TouchDown(0, at);
        Frame(2);
        engine::Input::TouchUp(0);
        Frame(2);
    }
    static Rect PixelsOf(const engine::RectTransform& rect) {
        std::array<Vector3, 4> corners;
        rect.GetWorldCorners(corners);
        return Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    // The upper band of a button, clear of its texts.
    static Rect Band(const Rect& r) { return Rect{r.x + r.width * 0.05f, r.y + r.height * 0.88f, r.width * 0.9f, r.height * 0.08f}; }
    // The lit colour's hue: the channels over the brightest one.
    static Color Hue(const Color& c) {
        const float top = std::max({c.r, c.g, c.b, 1e-3f});
        return Color(c.r / top, c.g / top, c.b / top, 1.0f);
    }
    static Vector2 OfWorld(const Vector3& p) { return AutoplayFinger::ScreenPointOfWorld(p); }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("KITCHEN_SHOTS")) window->SaveScreenshot(std::string(dir) + "/" + name);
    }
};

// The second day's hub, its table fully built and its tree half: the popup's
// buttons show built, the rewarded offer and not enough gems in their
// colours over the hub, whose parasol and guests stand in view above them.
TEST_F(HubWindowTest, TheDaysHubShowsItsFurnitureGuestsAndUpgradeButtons) {
    engine::PlayerPrefs::SetInt("gems_count", 3);
    engine::PlayerPrefs::SetString(
        "hub_scene_default",
        R"({"contentsData":[{"contentKey":"1001","contentLevel":3},{"contentKey":"1002","contentLevel":2}]})");
    BootAt(3);
    engine::Button* hubButton = OrderScreen()->ShownHubButton();
    ASSERT_TRUE(hubButton && hubButton->GetGameObject()->ActiveInHierarchy());
    Tap(*hubButton->GetGameObject()->GetComponent<engine::RectTransform>());
    HubScreenNew* popup = nullptr;
    for (int frame = 0; frame < 400 && !(popup && popup->HubUpgradeButtons().size() == 4); ++frame) {
        Frame();
        popup = HubPopup();
    }
    ASSERT_NE(popup, nullptr) << "the hub popup never opened";
    ASSERT_EQ(popup->HubUpgradeButtons().size(), 4u);
    Frame(60);
    Shot("hub.png");
    // The hub's blue haze has a test of its own: the colours below are read
    // in clear air.
    const bool hazy = engine::RenderSettings::fog;
    engine::RenderSettings::fog = false;
    Frame();

    struct Expected {
        const char* key;
        Type type;
        Color colour;
    };
    const Color built{0.95f, 0.72f, 0.25f, 1.0f}, rewarded{0.3f, 0.55f, 0.95f, 1.0f}, short_{0.62f, 0.6f, 0.58f, 1.0f};
    for (const Expected& e : {Expected{"1001", Type::MaxLevel, built}, Expected{"1002", Type::Rewarded, rewarded},
                              Expected{"1003", Type::NoMoney, short_}}) {
        HubUpgradeButtonNew* button = nullptr;
        for (const auto& b : popup->HubUpgradeButtons())
            if (b->CachedHubContent()->ItemKey() == e.key) button = b.Get();
        ASSERT_NE(button, nullptr) << e.key;
        EXPECT_EQ(button->CurrentButtonType(), e.type) << e.key;
        const Rect band = Band(PixelsOf(*button->FindTypedButton(e.type)->GetGameObject()->GetComponent<engine::RectTransform>()));
        EXPECT_GT(PixelsNear(band, e.colour, 0.06f), band.width * band.height * 0.7f)
            << e.key << " drawn as " << testing::Describe(At(band.x + band.width * 0.5f, band.y + band.height * 0.5f));
    }

    // The table's parasol in its accent colour, in view above the buttons.
    HubScene* hub = Director()->CurrentHubScene();
    ASSERT_NE(hub, nullptr);
    HubContent* table = hub->HubContents()[0].Get();
    engine::Transform* parasol = table->GetTransform()->Find("Level2")->Find("Parasol");
    ASSERT_NE(parasol, nullptr);
    const Vector2 atParasol = OfWorld(parasol->GetPosition() + Vector3(0.0f, 8.0f, 0.0f));
    const float panelTop = PixelsOf(*popup->GetTransform()->Find("ButtonsPanel")->GetGameObject()->GetComponent<engine::RectTransform>()).yMax();
    EXPECT_GT(atParasol.y, panelTop) << "the furniture stands above the buttons";
    EXPECT_TRUE(testing::Near(Hue(At(atParasol)), Hue(Color(0.95f, 0.6f, 0.2f, 1.0f)), 0.12f))
        << testing::Describe(At(atParasol));

    // The built table's three guests stand on the ground, drawn over it.
    int guests = 0;
    const Color ground = Hue(Color(0.55f, 0.8f, 0.45f, 1.0f));
    for (const auto& level : table->upgradeLevels)
        for (const auto& spawner : level.customerSpawners)
            if (Customer* guest = spawner->CurrentCustomer()) {
                ++guests;
                const Vector2 at = OfWorld(guest->GetTransform()->GetPosition() + Vector3(0.0f, 22.0f, 0.0f));
                EXPECT_GT(at.y, panelTop);
                EXPECT_FALSE(testing::Near(Hue(At(at)), ground, 0.08f)) << "a guest, not the ground";
            }
    EXPECT_EQ(guests, 3);
    // And the ground beside the hub's contents.
    const Vector2 beside = OfWorld(hub->GetTransform()->GetPosition() + Vector3(0.0f, 0.0f, 40.0f));
    EXPECT_TRUE(testing::Near(Hue(At(beside)), ground, 0.08f)) << testing::Describe(At(beside));
    engine::RenderSettings::fog = hazy;
}

// The frying pan's delivery: the opened box in its colour with the pan over
// it, the item's name and the collect button on the unlock screen.
TEST_F(HubWindowTest, TheOpenedDeliveryBoxShowsTheItemOverIt) {
    BootAt(2);
    ContentRoom* room = Director()->CreateContentRoom();
    ASSERT_NE(room, nullptr);
    room->Show(nullptr);
    for (int frame = 0; frame < 300 && room->CurrentState().Value() != ContentRoom::State::ContentBoxShown; ++frame) Frame();
    ASSERT_EQ(room->CurrentState().Value(), ContentRoom::State::ContentBoxShown);
    GUIManager* gui = GUIManager::InstanceIfExist();
    auto* screen = dynamic_cast<ContentUnlockScreen*>(gui->ScreenManager()->ActualScreen());
    ASSERT_NE(screen, nullptr);
    Frame(20);
    Tap(*screen->openGiftButton->GetGameObject()->GetComponent<engine::RectTransform>());
    for (int frame = 0; frame < 300 && room->CurrentState().Value() != ContentRoom::State::ContentBoxOpened; ++frame) Frame();
    ASSERT_EQ(room->CurrentState().Value(), ContentRoom::State::ContentBoxOpened);
    Frame(40);
    Shot("delivery.png");

    ContentBox* box = room->CurrentBox();
    engine::Transform* crate = box->GetTransform()->Find("Body")->Find("Crate");
    const Vector2 atCrate = OfWorld(crate->GetPosition() + Vector3(-0.35f, 0.0f, -0.6f));
    EXPECT_TRUE(testing::Near(Hue(At(atCrate)), Hue(Color(0.85f, 0.3f, 0.35f, 1.0f)), 0.12f)) << testing::Describe(At(atCrate));
    // The pan, dark, over the box.
    ASSERT_NE(box->ContentItemModel(), nullptr);
    const Vector2 atPan = OfWorld(box->ContentItemModel()->GetTransform()->Find("Pan")->GetPosition() + Vector3(0.0f, 0.05f, 0.0f));
    EXPECT_GT(atPan.y, atCrate.y);
    const Color pan = At(atPan);
    EXPECT_LT(std::max({pan.r, pan.g, pan.b}), 0.45f) << testing::Describe(pan);
    EXPECT_EQ(screen->itemNameLabel->GetText(), "Frying Pan");
    const Rect collect = Band(PixelsOf(*screen->collectRewardButton->GetGameObject()->GetComponent<engine::RectTransform>()));
    EXPECT_GT(PixelsNear(collect, Color(0.35f, 0.78f, 0.35f, 1.0f), 0.06f), collect.width * collect.height * 0.7f);
}

}  // namespace
}  // namespace kitchen
