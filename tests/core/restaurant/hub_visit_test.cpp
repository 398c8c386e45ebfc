// The hub and the delivery as the autoplayer plays them from a booted game:
// from the second day the order screen opens the hub, an upgrade is bought
// by taps and is there again after a restart; a recipe that unlocks
// equipment ends in its delivery, tapped through.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/content_room_templates.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/core/game_object.h"
#include "engine/prefs/file_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "engine/sdk/plovix.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "foundation/ui/screens/screen_manager.h"
#include "screens/menu/customer_screen.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/booted_game_views.h"
#include "tests/support/game_boot.h"
#include "world/content/content_room.h"
#include "core/sdk/plovix_manager.h"
#include "engine/util/log.h"
#include "world/hubs/hub_screen.h"
#include "world/hubs/hub_screen_new.h"

namespace kitchen {
namespace {

namespace fs = std::filesystem;
using engine::Engine;

// The first order of the second day, and the order whose recipe unlocks the
// frying pan (both counted from 0).
constexpr int kSecondDayLevel = 3;
constexpr int kPanLevel = 2;

using testing::Director;
using testing::OrderScreen;

HubScreenNew* HubPopup() { return testing::OpenPopupOf<HubScreenNew>(); }
HubScreen* ClassicHubPopup() { return testing::OpenPopupOf<HubScreen>(); }

// Null in several cases: no director or hub yet, a hub of another type, or no content with this
// key. A caller has to check it before reading a level.
HubContent* DefaultHubContent(const std::string& key) {
    Restaurant* director = Director();
    HubScene* hub = director ? director->CurrentHubScene() : nullptr;
    if (!hub || hub->HubType() != HubType::Default) return nullptr;
    for (const auto& content : hub->HubContents())
        if (content && content->ItemKey() == key) return content.Get();
    return nullptr;
}

std::vector<std::string> AnalyticsLines() {
    std::vector<std::string> lines;
    // Read from the file anew on each call; if there is no file yet the result is simply empty.
    std::ifstream in(engine::sdk::Plovix::analyticsFilePath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class HubVisitTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = ScratchDataDirectory() / "hub_visit";
        // Wiped only here and not in UseFile, which a restart calls again and which must find the
        // stored progress.
        fs::remove_all(folder);
        fs::create_directories(folder);
        UseFile();
    }
    // Kept apart from SetUp because the engine's reset drops the storage in use: a test that
    // restarts calls this again, before Boot, to get back to the same prefs.json.
    void UseFile() {
        engine::PlayerPrefs::SetDataDirectory(folder);
        engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(folder / "prefs.json"));
    }
    // A game stored at the level, booted to its order screen.
    void BootAt(int level) {
        // Written before the boot, so the game reads them as if an earlier run had left them: the
        // level to resume at, and a player who is past the first launch.
        engine::PlayerPrefs::SetInt("current_level_number", level);
        engine::PlayerPrefs::SetInt("is_first_launch", 0);
        Boot();
    }
    static void Boot() {
        testing::BootGame();
        // A fatal assertion can only stand in a function returning void, which is why Boot and
        // BootAt hand nothing back and the tests fetch the director themselves.
        ASSERT_TRUE(Engine::RunUntil([] { return OrderScreen() && Director(); }, 3000));
    }
    Autoplayer* Play(int levels) {
        auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
        player->levels = levels;
        return player;
    }

    fs::path folder;
};

TEST_F(HubVisitTest, TheAutoplayerBuysAHubUpgradeByTapsAndItIsThereAfterARestart) {
    BootAt(kSecondDayLevel);
    Restaurant* director = Director();
    ASSERT_NE(OrderScreen()->ShownHubButton(), nullptr);
    EXPECT_TRUE(OrderScreen()->ShownHubButton()->GetGameObject()->ActiveInHierarchy()) << "shown from the second day";
    // The camera's transform is kept and read again during the run, while the two poses are values
    // taken now, with the camera still at the order.
    engine::Transform* camera = director->cameraController->currentCamera->GetTransform();
    const engine::Vector3 hubPose = director->HubCameraTransform()->GetPosition();
    const engine::Vector3 atOrder = camera->GetPosition();

    Autoplayer* player = Play(2);
    bool popupSeen = false, cameraAtHub = false, buttonsShown = false, flownBack = false;
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            // While the popup is open the camera is compared with the hub's pose, and after that
            // with the order's. The return counts only once the popup has been seen, since the
            // camera stands at the order from the beginning and the check would pass without any
            // flight.
            if (HubScreenNew* popup = HubPopup()) {
                popupSeen = true;
                cameraAtHub = cameraAtHub || glm::distance(camera->GetPosition(), hubPose) < 1.0f;
                buttonsShown = buttonsShown || popup->HubUpgradeButtons().size() == 4;
            } else if (popupSeen) {
                flownBack = flownBack || glm::distance(camera->GetPosition(), atOrder) < 1.0f;
            }
            return player->IsDone();
        },
        60000));
    EXPECT_TRUE(popupSeen && buttonsShown) << "the new popup with the hub's four buttons";
    EXPECT_TRUE(cameraAtHub) << "the camera flew to the hub";
    EXPECT_TRUE(flownBack) << "and back to the order once the popup closed";
    ASSERT_EQ(player->Lines().size(), 2u);
    const std::string& line = player->Lines()[0];
    // The visit belongs to the order it was made from, so it stands in the first level's line.
    EXPECT_NE(line.find(" | hub Default 1001 to level 1, ad"), std::string::npos) << line;
    EXPECT_EQ(player->Failures(), 0);
    // Looks at what was written, apart from the scene, so a purchase that only changes the shown
    // hub does not pass.
    const std::string stored = CustomPrefs::GetString("hub_scene_default", "");
    EXPECT_NE(stored.find(R"({"contentKey":"1001","contentLevel":1})"), std::string::npos) << stored;

    // A restart: what was written reaches the file at the quit's flush, and
    // the next run builds the hub with the level bought.
    engine::PlayerPrefs::Save();
    // Drops the running game, so the hub examined below can only have been built from the file.
    Engine::Reset();
    UseFile();
    Boot();
    HubContent* bought = DefaultHubContent("1001");
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->CurrentLevel(), 1);
    // Levels count from 1 and the list from 0: a content at level 1 shows the object of entry 0,
    // while that of entry 1 is still off.
    EXPECT_TRUE(bought->upgradeLevels[0].objectsToActivate[0]->ActiveSelf());
    EXPECT_FALSE(bought->upgradeLevels[1].objectsToActivate[0]->ActiveSelf());
}

// With the classic popup set remotely the visit is the same, over the row of
// hubs: buttons over the day's hub, the camera along the pages and back,
// the interstitial once the popup is gone.
TEST_F(HubVisitTest, TheClassicPopupIsVisitedAlongItsPagesAndClosesIntoTheInterstitial) {
    // Has to be written and set before the boot for the game to come up with the classic popup.
    // The stream closes with the statement, so the file is complete by the next line.
    std::ofstream(folder / "remote.json") << R"({"showHubButton": 1, "useNewHubScreen": 0})";
    engine::sdk::Plovix::setRemoteConfigPath(folder / "remote.json");
    BootAt(kSecondDayLevel);
    Restaurant* director = Director();
    // The interstitial is recognised by its log line, so logging is switched on before the capture
    // begins.
    PlovixManager::Instance()->showLogs = true;
    engine::Transform* camera = director->cameraController->currentCamera->GetTransform();
    const engine::Vector3 atOrder = camera->GetPosition();
    const engine::Vector3 hubPose = director->HubCameraTransform()->GetPosition();

    engine::LogCapture log;
    Autoplayer* player = Play(2);
    bool buttonsOver = false, paged = false, closedBeforeAd = false;
    bool wasOpen = false, flownBack = false;
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            if (HubScreen* popup = ClassicHubPopup()) {
                wasOpen = true;
                buttonsOver = buttonsOver || !popup->ButtonsOf(popup->ShownHubScene()).empty();
                // True once the camera stands more than nine tenths of a hub's width from the
                // hub's pose, to either side: with a width of 10, an offset of 9.5 counts and one
                // of 8 does not.
                paged = paged || std::abs(camera->GetPosition().x - hubPose.x) > director->HubWidth() * 0.9f;
            } else if (wasOpen) {
                // Set when the popup is already gone and the log does not name the interstitial
                // yet. Together with the check after the run that the line did appear, this proves
                // the order: first closed, then the ad.
                if (!closedBeforeAd) closedBeforeAd = !log.HasSubstring("ad_interstitial_hub_close");
                flownBack = flownBack || glm::distance(camera->GetPosition(), atOrder) < 1.0f;
            }
            return player->IsDone();
        },
        60000));
    // The path belongs to the SDK and not to this test, so it is emptied before another test
    // boots.
    engine::sdk::Plovix::setRemoteConfigPath({});
    EXPECT_TRUE(buttonsOver) << "buttons over the shown hub's contents";
    EXPECT_TRUE(paged) << "the camera went a hub's width along the row";
    EXPECT_TRUE(closedBeforeAd && log.HasSubstring("ShowInterstitial  place:ad_interstitial_hub_close"))
        << "the interstitial after the popup was gone";
    ASSERT_EQ(player->Lines().size(), 2u);
    EXPECT_NE(player->Lines()[0].find(" | hub Default "), std::string::npos) << player->Lines()[0];
    EXPECT_EQ(player->Failures(), 0);
    EXPECT_TRUE(flownBack) << "the camera came back to the order";
}

TEST_F(HubVisitTest, AnUnlockingRecipeEndsInTheDeliveryTheAutoplayerTapsThrough) {
    BootAt(kPanLevel);
    Autoplayer* player = Play(2);
    // Declared ahead of the run because the room's subscription writes into it by reference for as
    // long as the room lives.
    std::vector<ContentRoom::State> states;
    // A reference that turns false when the room is destroyed, which the check after the run
    // relies on.
    engine::Ref<ContentRoom> room;
    // The day's result is looked at from the customer's table, not the
    // room's empty place.
    float dayResultFromRoom = -1.0f;
    engine::Transform* camera = Director()->cameraController->currentCamera->GetTransform();
    const engine::Vector3 roomPlace = content::kContentRoomPosition;
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            const CustomUI::Screen* shown = GUIManager::InstanceIfExist()->ScreenManager()->ActualScreen();
            // The negative start value stands for "not measured yet", so the distance is taken
            // once, at the first sight of the day result.
            if (shown && shown->currentScreenType == CustomUI::ScreenType::DayResult && dayResultFromRoom < 0.0f)
                dayResultFromRoom = engine::math::Distance(camera->GetPosition(), roomPlace);
            // The room is only made during the run, so it is looked for until found. Storing it in
            // the reference keeps the subscription from being added again while that room lives.
            if (!room)
                if (ContentRoom* made = engine::FindObjectOfType<ContentRoom>()) {
                    room = made;
                    made->CurrentState().Subscribe([&states](const ContentRoom::State& s) { states.push_back(s); });
                }
            return player->IsDone();
        },
        60000));
    using S = ContentRoom::State;
    // Found as its box starts to show.
    EXPECT_EQ(states, (std::vector<S>{S::ContentBoxShowing, S::ContentBoxShown, S::ContentBoxOpening,
                                      S::ContentBoxOpened, S::ContentItemCollecting, S::ContentItemCollected}));
    EXPECT_FALSE(room) << "the room goes after the delivery";
    // Also fails if the day result never came up, since the value is then still -1.
    EXPECT_GT(dayResultFromRoom, 500.0f) << "the day result follows, seen from the table";
    EXPECT_EQ(player->Failures(), 0);
    // The pan comes with the first day's last recipe: its day result, then the next order.
    ASSERT_EQ(player->Lines().size(), 3u);
    EXPECT_NE(player->Lines()[0].find(" | result delivery, then day result"), std::string::npos) << player->Lines()[0];
    EXPECT_EQ(player->Lines()[1].rfind("day 1 | ", 0), 0u) << player->Lines()[1];
    EXPECT_EQ(player->Lines()[2].rfind("level 4 | ", 0), 0u) << player->Lines()[2];
    bool tracked = false;
    for (const std::string& line : AnalyticsLines()) tracked = tracked || line.find("delivery_screen") != std::string::npos;
    EXPECT_TRUE(tracked);
}

}  // namespace
}  // namespace kitchen
