// The podium in the booted game: opened from the order screen's button and
// closed from its own, only through touches, on a clock inside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/tournament_templates.h"
#include "core/level/autoplay/autoplay_finger.h"
#include "core/level/level.h"
#include "core/restaurant/autoplayer.h"
#include "core/restaurant/restaurant.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/prefs/file_prefs_storage.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "foundation/persistence/custom_prefs.h"
#include "foundation/ui/gui_manager.h"
#include "foundation/ui/widgets/ui_value_counter.h"
#include "screens/menu/customer_screen.h"
#include "tests/support/finger.h"
#include "tests/support/game_boot.h"
#include "tests/support/newer_order_layout.h"
#include "tests/world/tournament/tournament_fixture.h"
#include "world/customers/cook.h"
#include "engine/util/random.h"
#include "world/tournament/tournament_driver.h"
#include "world/tournament/tournament_hub_scene.h"

namespace kitchen {
namespace {

using engine::Engine;

// Boots the whole game on an empty save and leaves SetUp with the tournament button on screen,
// ready to be tapped. The lookups are static so that the lambdas passed to RunUntil can call them
// without capturing the test. They search afresh on each call, which matters because screens and
// scenes come and go while the engine steps.
class TournamentSceneTest : public testing::TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        // Set before the boot, because start-up makes the first record from the time it finds.
        SetNow(Local(2030, 5, 1, 12, 0));
        const auto folder = ScratchDataDirectory() / "tournament_scene";
        // Prefs left by an earlier run would bring in their record, name and rating, and the tests
        // count on a first start.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The storage has to be in place before the boot, which already writes to the prefs.
        engine::PlayerPrefs::UseStorage(std::make_unique<engine::FilePrefsStorage>(folder / "prefs.json"));
        testing::UseNewerOrderLayout(folder);
        testing::BootGame();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to tap a
        // button that never appeared.
        ASSERT_TRUE(Engine::RunUntil([] { return TournamentButton() != nullptr; }, 3000));
        Engine::Step(60);
    }

    // Null while there is no GUI or screen manager, or when the current screen is of another kind.
    // TournamentButton passes the null on, so both can be polled during the boot.
    static CustomerScreen* OrderScreen() {
        GUIManager* gui = GUIManager::InstanceIfExist();
        return gui && gui->ScreenManager() ? dynamic_cast<CustomerScreen*>(gui->ScreenManager()->ActualScreen())
                                           : nullptr;
    }
    static engine::Button* TournamentButton() {
        CustomerScreen* screen = OrderScreen();
        return screen ? OrderScreenTournamentButton(*screen) : nullptr;
    }
    static TournamentManager* Manager() { return TournamentManager::Instance(); }
    static Restaurant* Director() { return engine::FindObjectOfType<Restaurant>(); }

    // Presses and releases at the button's place on the screen instead of calling its handler, so
    // the touch has to find the button itself. The button must not be null.
    void Tap(engine::Button* button) {
        const engine::Vector2 at = AutoplayFinger::ScreenPointOfUI(*button->GetGameObject()->GetComponent<engine::RectTransform>());
        finger.Press(at);
        finger.Release();
    }
    // Taps the button, waits for the scene and then steps on so that the opening has settled
    // before anything is measured. A timeout is recorded but does not stop the test, so the result
    // can be null and callers assert on it.
    TournamentHubScene* OpenPodium() {
        Tap(TournamentButton());
        EXPECT_TRUE(Engine::RunUntil([] { return Manager()->ShownScene() != nullptr; }, 600));
        Engine::Step(90);
        return Manager()->ShownScene();
    }

    testing::Finger finger;
};

TEST_F(TournamentSceneTest, StartUpStoresTheFirstRecordAndAName) {
    // Read from the prefs alone: the boot must have written the record before anybody opens the
    // podium.
    const auto data = TournamentManager::DeserializeTournamentData(CustomPrefs::GetString(TournamentManager::kDataKey));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->tournamentIndex, 0);
    EXPECT_TRUE(data->startDate <= Local(2030, 5, 1, 12, 0) && Local(2030, 5, 1, 12, 0) <= data->finishDate);
    const std::string name = CustomPrefs::GetString(TournamentCookNameController::kPlayerNameKey);
    ASSERT_EQ(name.size(), 10u);
    // The size check above guards this line, since substr throws when the offset lies past the end
    // of the text.
    const int number = std::stoi(name.substr(6));
    EXPECT_TRUE(name.rfind("Player", 0) == 0 && number >= 1000 && number <= 9998) << name;
}

TEST_F(TournamentSceneTest, ThePodiumStandsTheBracketByRankAndClosesBackToTheOrder) {
    // The player at 12 of the bronze bracket 11..30.
    TournamentManager* manager = Manager();
    const auto data = manager->GetCurrentTournamentData();
    const float factor = TournamentManager::GetTournamentFactor(data.startDate, data.finishDate);
    // Works out the rivals from the record's own seed, index and factor. The clock stands still,
    // so the podium opened later must show the same ratings.
    std::vector<int> rivals = manager->RatingController().GetCurrentEnemyRatings(
        AddSeeds(data.tournamentIndex, manager->randomSeed), data.tournamentIndex, factor,
        manager->Settings().EnemiesCount());
    // Partway through the window the rivals stand on different growth curves, so the field need
    // not come in order of rating.
    std::sort(rivals.rbegin(), rivals.rend());
    // The player is given the rating of the 11th rival and ranks just below it, at 12. Were the
    // 12th rival level with them, the player would drop to 13 and the positions below would be
    // wrong.
    ASSERT_GT(rivals[10], rivals[11]);
    manager->RatingController().PlayerRating() = rivals[10];
    ASSERT_EQ(manager->GetCurrentPlayerPosition(data, factor), 12);

    Restaurant* restaurant = Director();
    engine::GameObject* cookObject = restaurant->cookController->GetGameObject();
    TournamentHubScene* podium = OpenPodium();
    ASSERT_NE(podium, nullptr);
    EXPECT_EQ(podium->tournamentHubType, TournamentHubType::Bronze);
    // While the podium is up, the game's own cook, customers, order screen and coin counter are
    // out of sight. The counter is asked through its hierarchy because a parent may be what hides
    // it.
    EXPECT_FALSE(cookObject->ActiveSelf());
    EXPECT_FALSE(restaurant->customerController->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(OrderScreen()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(GUIManager::CoinsCounter()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(podium->GetTransform()->IsChildOf(restaurant->tournamentSceneTransform.Get()));

    const auto& cooks = podium->Cooks();
    ASSERT_EQ(cooks.size(), 20u);
    // The player's place is the origin of the row. Each cook stands along x by the difference in
    // rank: position 11 at one spacing, position 30 at minus eighteen.
    const engine::Vector3 anchor = podium->playerCookTransform->GetPosition();
    // Collects the cooks by address, so one cook standing at two positions would leave fewer than
    // twenty entries.
    std::set<const Cook*> distinct;
    for (const auto& info : cooks) {
        ASSERT_TRUE(info.cook) << info.currentPosition;
        distinct.insert(info.cook.Get());
        const engine::Vector3 at = info.cook->GetTransform()->GetPosition();
        EXPECT_NEAR(at.x - anchor.x, content::kTournamentCookSpacing * static_cast<float>(12 - info.currentPosition), 1e-3f);
        EXPECT_NEAR(at.z, anchor.z, 1e-3f);
        EXPECT_TRUE(info.cook->GetTransform()->IsChildOf(podium->playerCookTransform.Get()));
        EXPECT_FALSE(info.name.empty() && info.isPlayer);
        // Its tag over its head names its rank.
        const auto tags = info.cook->GetGameObject()->GetComponentsInChildren<engine::Text>();
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_EQ(tags.front()->GetText(), "#" + std::to_string(info.currentPosition) + " " + info.name);
    }
    EXPECT_EQ(distinct.size(), 20u);
    EXPECT_EQ(cooks.front().currentPosition, 11);
    EXPECT_EQ(cooks.back().currentPosition, 30);
    const TournamentManager::CookInfo* player = podium->PlayerInfo();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->currentPosition, 12);
    EXPECT_EQ(player->name, manager->CookNameController().PlayerName().Value());
    // The player's figure on the podium is a cook of its own, because the game's cook is switched
    // off meanwhile.
    EXPECT_NE(player->cook.Get(), restaurant->cookController->Cook());
    EXPECT_EQ(podium->playerLabel->GetText(),
              "#12  " + player->name + "  " + std::to_string(rivals[10]));
    // The restaurant's own camera is the one that moves. It stands at the podium's mark now and
    // must be back at the cook's mark after the close.
    engine::Camera* camera = restaurant->cameraController->CurrentCamera();
    EXPECT_LT(glm::distance(camera->GetTransform()->GetPosition(), podium->cameraTransform->GetPosition()), 1e-3f);

    Tap(podium->closeButton.Get());
    ASSERT_TRUE(Engine::RunUntil([] { return !Manager()->IsSceneShown(); }, 600));
    // Leaves time for the screens and the camera to return before they are checked.
    Engine::Step(90);
    EXPECT_EQ(Manager()->ShownScene(), nullptr);
    EXPECT_TRUE(cookObject->ActiveSelf());
    EXPECT_TRUE(OrderScreen()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(GUIManager::CoinsCounter()->GetGameObject()->ActiveInHierarchy());
    EXPECT_LT(glm::distance(camera->GetTransform()->GetPosition(),
                            restaurant->cookController->CameraTransform()->GetPosition()),
              1e-3f);
    EXPECT_EQ(engine::FindObjectOfType<TournamentHubScene>(), nullptr);
}

// A cook's name and the meshes it shows, in the order they stand.
std::vector<std::string> Looks(const TournamentHubScene& podium) {
    std::vector<std::string> looks;
    for (const auto& info : podium.Cooks()) {
        // The colon lets a caller cut off the name and compare the meshes alone. A filter without
        // a mesh adds a dash, so a lost mesh still changes the text.
        std::string look = info.name + ":";
        if (info.cook)
            for (const engine::MeshFilter* filter : info.cook->GetGameObject()->GetComponentsInChildren<engine::MeshFilter>())
                look += " " + (filter->GetSharedMesh() ? filter->GetSharedMesh()->GetName() : std::string("-"));
        looks.push_back(look);
    }
    return looks;
}

TEST_F(TournamentSceneTest, RivalsLookTheSameForTheSameRecordAndPositionsPastEveryPodiumShowNothing) {
    TournamentHubScene* podium = OpenPodium();
    ASSERT_NE(podium, nullptr);
    const std::vector<std::string> first = Looks(*podium);
    // Dressed from their seeds, the rivals do not all wear the same.
    std::set<std::string> outfits;
    // Cut at the colon, as different names would otherwise pass for different outfits.
    for (const std::string& look : first) outfits.insert(look.substr(look.find(':')));
    EXPECT_GT(outfits.size(), 1u);
    Tap(podium->closeButton.Get());
    ASSERT_TRUE(Engine::RunUntil([] { return !Manager()->IsSceneShown(); }, 600));
    Engine::Step(30);
    podium = OpenPodium();
    ASSERT_NE(podium, nullptr);
    // Names, meshes and order must all match after a second opening. The clock and the record have
    // not changed, so the seeds and the factor are the same.
    EXPECT_EQ(Looks(*podium), first);
    Tap(podium->closeButton.Get());
    ASSERT_TRUE(Engine::RunUntil([] { return !Manager()->IsSceneShown(); }, 600));
    Engine::Step(30);

    // No podium covers a field of 40: the button leaves everything on.
    Manager()->settings.playersCount = 40;
    // With no points the player is last, at 40, past the bronze bracket's end at 30. The button is
    // tapped directly because OpenPodium would wait for a scene and fail.
    Tap(TournamentButton());
    Engine::Step(120);
    EXPECT_FALSE(Manager()->IsSceneShown());
    EXPECT_TRUE(Director()->cookController->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(OrderScreen()->GetGameObject()->ActiveSelf());
    Manager()->settings.playersCount = 30;
}

// Runs the autoplayer's tournament visit as the order screen's driver would.
class VisitHost : public engine::Component {
public:
    // Coroutines run on a component, which is why the visit needs this host.
    void Visit(engine::Ref<CustomerScreen> screen) {
        StartCoroutine(Run(screen));
    }
    // The screen is taken by value, so the coroutine keeps its own copy across its waits. The
    // finger and the notes are members and live as long as the host that runs the routine.
    engine::Routine Run(engine::Ref<CustomerScreen> screen) {
        co_await VisitTournament(finger, screen, [this](const std::string& line) { notes.push_back(line); });
        // Reached only when the visit has run to its end, so a test can poll it.
        done = true;
    }
    AutoplayFinger finger{3};
    std::vector<std::string> notes;
    bool done = false;
};

TEST_F(TournamentSceneTest, TheAutoplayersVisitOpensLooksNotesAndCloses) {
    auto* host = engine::GameObject::Create("Visit")->AddComponent<VisitHost>();
    host->Visit(engine::Ref<CustomerScreen>(OrderScreen()));
    bool sawPodium = false;
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            // Remembers whether the podium was ever shown with the game's cook hidden. When the
            // visit is done the cook is back, and a single check at the end would miss it.
            sawPodium |= Manager()->ShownScene() != nullptr && !Director()->cookController->GetGameObject()->ActiveSelf();
            return host->done;
        },
        3000));
    EXPECT_TRUE(sawPodium);
    ASSERT_EQ(host->notes.size(), 1u);
    // Nothing has been played yet, so the rating is 0 and the player is last of the 30.
    EXPECT_EQ(host->notes.front(), "tournament rating 0 position 30");
    EXPECT_FALSE(Manager()->IsSceneShown());
    EXPECT_TRUE(OrderScreen() && OrderScreen()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Director()->cookController->GetGameObject()->ActiveSelf());
}

TEST_F(TournamentSceneTest, AnAutoplayedLevelInsideTheWindowRaisesTheRatingByItsShare) {
    const auto data = Manager()->GetCurrentTournamentData();
    // Repeats the draw that the level's reward will make: the same seed, then one number from the
    // same range. The amount is therefore known before the level is played.
    engine::Random::InitState(AddSeeds(data.tournamentIndex, Manager()->randomSeed));
    const int amount = Manager()->RatingController().playerRatingPerLevel.Random();
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    player->levels = 1;
    ASSERT_TRUE(Engine::RunUntil([&] { return player->IsDone(); }, 60 * 900));
    const LevelOutcome* outcome = Director()->LastOutcome();
    // Guards the lines below against a null outcome, and against a level that ended without being
    // played.
    ASSERT_TRUE(outcome && outcome->played);
    // The save began at 0, so the stored rating is this one gain: the result held to 0 to 1, times
    // the amount. A result of 0.5 with an amount of 14 would give 7.
    EXPECT_EQ(CustomPrefs::GetInt(TournamentRatingController::kPlayerRatingKey),
              RoundRating(Clamp01Rating(outcome->result) * static_cast<float>(amount)));
}

// The runner's order screen opens the podium once a day, before the day's
// next level begins: two orders of the first day give one visit, noted on
// the first of their lines, and the podium is gone when the levels play.
TEST_F(TournamentSceneTest, TheRunnersOrderScreenVisitsThePodiumOnceADay) {
    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    player->levels = 2;
    bool podiumDuringLevel = false;
    ASSERT_TRUE(Engine::RunUntil(
        [&] {
            // There may be no restaurant yet, or no level between two orders, so both are checked
            // on each step.
            Level* level = Director() ? Director()->Current() : nullptr;
            // One step with the podium up during play is enough to set this, and nothing clears it
            // again.
            podiumDuringLevel |= level && level->CurrentState().Value() == Level::State::GamePlay &&
                                 Manager()->IsSceneShown();
            return player->IsDone();
        },
        60 * 1800));
    EXPECT_EQ(player->Failures(), 0);
    std::vector<std::string> visits;
    for (const auto& line : player->Lines())
        if (line.find(" | tournament rating ") != std::string::npos) visits.push_back(line);
    // The joined lines serve only as the failure message, to show where the visits were noted.
    std::string said;
    for (const auto& line : player->Lines()) said += line + "\n";
    ASSERT_EQ(visits.size(), 1u) << said;
    // Searching backwards from offset 0 can match only at the front, so this tests what the line
    // starts with.
    EXPECT_EQ(visits.front().rfind("level 2 | ", 0), 0u) << visits.front();
    EXPECT_NE(visits.front().find(" | tournament rating 0 position 30"), std::string::npos) << visits.front();
    EXPECT_FALSE(podiumDuringLevel);
}

}  // namespace
}  // namespace kitchen
