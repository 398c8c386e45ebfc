// A player's detour before cooking: the shop and the wardrobe opened from
// the order screen and played by touches, then the level cooked by the
// autoplayer. Every change of a balance over the run is one reported credit
// or charge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/autoplay/autoplay_finger.h"
#include "core/restaurant/autoplayer.h"
#include "core/sdk/plovix_manager.h"
#include "economy/popups/popup_play.h"
#include "economy/statistics/statistics_manager.h"
#include "engine/core/engine.h"
#include "engine/core/find_objects.h"
#include "engine/prefs/player_prefs.h"
#include "engine/util/log.h"
#include "foundation/ui/popups/popup_manager.h"
#include "screens/menu/customer_screen.h"
#include "tests/support/autoplay_ledger.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/game_boot.h"
#include "tests/support/remote_config_override.h"

namespace kitchen {
namespace {

using engine::Engine;

// Has no behaviour of its own. It is the component that the taps and the popup drivers are started
// on as coroutines, so they advance as the engine steps frames.
class Visitor : public engine::Component {};

// Boots a game that can pay for purchases and gives the tests helpers to find a ready order
// screen, find an open popup, tap an element and build a popup driver.
class ShopVisitTest : public testing::EngineTest {
protected:
    // The order matters here: the stored values and the hub button override are written before
    // BootGame, so the game finds them in place when it starts. The 2000 coins are what the
    // detours have to spend.
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::SetInt("current_level_number", 3);
        engine::PlayerPrefs::SetInt("is_first_launch", 0);
        engine::PlayerPrefs::SetInt("coins_count", 2000);
        // The hub's visits have their own test; a hub upgrade bought for
        // gems is no shop purchase and reports no spending.
        testing::WithoutHubButton(ScratchDataDirectory() / "shop_visit");
        testing::BootGame();
    }
    // Returns the order screen once a touch on it can take effect: raycaster and canvas enabled,
    // the order not yet started and its start button interactable. Otherwise it returns null, so
    // the tests can poll it as a condition and then use it as an accessor.
    static CustomerScreen* ReadyOrder() {
        auto* order = engine::FindObjectOfType<CustomerScreen>();
        const bool open = order && order->raycaster && order->raycaster->IsEnabled() && order->canvas &&
                          order->canvas->IsEnabled();
        return open && !order->HasStarted() && order->CurrentStartButton()->Button()->IsInteractable() ? order
                                                                                                      : nullptr;
    }
    template <class P>
    static P* OpenPopup(PopupType type) {
        // The popup manager may not exist yet. Null then means the same as no open popup, which
        // lets this be polled during a wait.
        PopupManager* popups = PopupManager::InstanceIfExist();
        if (!popups) return nullptr;
        // The first active popup of the type decides. If it is not a P, the cast gives null and
        // the search does not go on.
        for (Popup* popup : popups->ActivePopups())
            if (popup->Type() == type) return dynamic_cast<P*>(popup);
        return nullptr;
    }
    // Needs visitor to be set, since the finger's coroutine runs on it. The three frames let the
    // touch play out; callers look for the opened popup straight after.
    void Tap(const engine::Component* element) {
        visitor->StartCoroutine(finger.TapUI(*engine::GetRectTransform(element->GetGameObject())));
        Engine::Step(3);
    }
    // The returned driver points at this fixture's finger and writes into its notes, so it must
    // not outlive the test. The choice wraps round the number of options: with choice 1, three
    // options give index 1 and a single option gives index 0. The count passed in must be above
    // zero.
    PopupPlayer Player(int choice) {
        PopupPlayer player;
        player.finger = &finger;
        player.note = [this](const std::string& text) { notes.push_back(text); };
        player.choose = [choice](int count) { return choice % count; };
        return player;
    }

    // Null until a test creates it; Tap depends on it.
    Visitor* visitor = nullptr;
    AutoplayFinger finger;
    // What the popup drivers said they did, in order, the shop's and the wardrobe's together.
    std::vector<std::string> notes;
};

TEST_F(ShopVisitTest, TheOrderScreensShopAndWardrobeArePlayedAndEveryBalanceChangeIsReported) {
    ASSERT_TRUE(Engine::RunUntil([] { return ReadyOrder() != nullptr; }, 3000));
    visitor = engine::GameObject::Create("Visitor")->AddComponent<Visitor>();
    // Keeps the visitor, and the coroutines running on it, alive across scene loads.
    engine::DontDestroyOnLoad(visitor->GetGameObject());
    std::vector<std::string> changes;
    // Builds one subscriber per balance. The first value it receives only sets the baseline, as
    // last starts at -1. After that a fall from 2000 to 1750 is stored as "SoftOutcome  amount:250
    // total:2000": the amount is unsigned and the total is the balance before the change, which is
    // how the reports are written.
    auto watch = [&changes](const char* kind) {
        return [&changes, kind, last = -1](const int& value) mutable {
            if (last >= 0 && value != last)
                changes.push_back(std::string(kind) + (value > last ? "Income  amount:" : "Outcome  amount:") +
                                  std::to_string(value > last ? value - last : last - value) +
                                  " total:" + std::to_string(last));
            last = value;
        };
    };
    // Subscribed before the first tap, so no purchase escapes the list. Both balances write into
    // one list, which keeps their changes in the order they happened.
    auto coins = StatisticsManager::Instance()->CoinsCount().Subscribe(watch("Soft"));
    auto gems = StatisticsManager::Instance()->GemsCount().Subscribe(watch("Hard"));
    // The reports are read from the SDK wrapper's log.
    PlovixManager::Instance()->showLogs = true;
    engine::LogCapture log;

    Tap(ReadyOrder()->shopButtons.front()->shopButton.Get());
    auto* shop = OpenPopup<ShopPopup>(PopupType::Shop);
    ASSERT_NE(shop, nullptr);
    visitor->StartCoroutine(PlayShop(engine::Ref<ShopPopup>(shop), Player(1)));
    // Waits for the popup to be gone and for the order screen to take touches again, since the
    // next tap lands on that screen.
    ASSERT_TRUE(Engine::RunUntil([] { return !OpenPopup<ShopPopup>(PopupType::Shop) && ReadyOrder(); }, 1500));
    Tap(ReadyOrder()->wardrobeButton->button.Get());
    auto* wardrobe = OpenPopup<WardrobePopup>(PopupType::Wardrobe);
    ASSERT_NE(wardrobe, nullptr);
    visitor->StartCoroutine(PlayWardrobe(engine::Ref<WardrobePopup>(wardrobe), Player(0)));
    ASSERT_TRUE(Engine::RunUntil([] { return !OpenPopup<WardrobePopup>(PopupType::Wardrobe) && ReadyOrder(); }, 1500))
        << "the wardrobe closes and gives the order screen back";
    std::string said;
    for (const auto& n : notes) said += n + "; ";
    // Two notes come from the shop and the third from the wardrobe. The count is asserted before
    // the entries are indexed.
    ASSERT_EQ(notes.size(), 3u) << said;
    // rfind with position 0 tests for a prefix, so the note may carry more text after the item.
    EXPECT_EQ(notes[0].rfind("shop roulette porcelain_tableware", 0), 0u);
    EXPECT_EQ(notes[2], "wardrobe bought striped_apron -250");

    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    engine::DontDestroyOnLoad(player->GetGameObject());
    player->levels = 1;
    // 60 * 600 is 36000 frames, ten minutes of play at sixty frames a second.
    ASSERT_TRUE(Engine::RunUntil([&] { return player->IsDone(); }, 60 * 600));
    EXPECT_EQ(player->Failures(), 0);
    // The subscribers hold a reference to the local list of changes, so they are ended while it
    // still exists.
    coins.Dispose();
    gems.Dispose();

    std::vector<std::string> reports;
    // Other Track lines, such as those for levels and screens, share the prefix; the income and
    // outcome texts pick out the balance reports.
    for (const auto& line : log.Lines())
        if (line.text.rfind("-----[Plovix]: Track", 0) == 0 &&
            (line.text.find("Income  amount:") != std::string::npos ||
             line.text.find("Outcome  amount:") != std::string::npos))
            reports.push_back(line.text);
    // Asserted, not just expected, because the loop below indexes both lists together.
    ASSERT_EQ(reports.size(), changes.size()) << "one report per change";
    // Compares in order and as a prefix: the kind, amount and earlier total must match, and a
    // place must follow, but which place is left open.
    for (size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ(reports[i].find("-----[Plovix]: Track" + changes[i] + " place:"), 0u)
            << reports[i] << " for " << changes[i];
}

// The runner takes the detours by itself: at its orders the order screen's
// driver opens the shop and the wardrobe on the run's seeded schedule, the
// popups are played by their drivers, and the levels go on. What the lines
// say was paid and spent is what the balances moved by, each move reported
// once.
TEST_F(ShopVisitTest, TheRunnersOrderScreenTakesTheShopAndWardrobeOnItsScheduleAndTheLinesAccountForTheBalances) {
    ASSERT_TRUE(Engine::RunUntil([] { return ReadyOrder() != nullptr; }, 3000));
    StatisticsManager* stats = StatisticsManager::Instance();
    // The starting balances are read before the runner exists, so the ledger can be added to them
    // at the end.
    const int coins = stats->CoinsCount().Value(), gems = stats->GemsCount().Value();
    int moves = 0;
    // Counts changes without keeping their text. Coins and gems each need a last of their own;
    // with a shared one, the gap between the two balances would count as a move.
    auto count = [&moves, last = -1](const int& value) mutable {
        if (last >= 0 && value != last) ++moves;
        last = value;
    };
    auto coinMoves = stats->CoinsCount().Subscribe(count);
    auto gemMoves = stats->GemsCount().Subscribe(count);
    PlovixManager::Instance()->showLogs = true;
    engine::LogCapture log;

    auto* player = engine::GameObject::Create("Autoplayer")->AddComponent<Autoplayer>();
    engine::DontDestroyOnLoad(player->GetGameObject());
    player->levels = 4;
    // A fixed seed makes the detour schedule repeat from run to run, so the checks for a shop and
    // a wardrobe visit within four levels hold steadily.
    player->seed = 5;
    ASSERT_TRUE(Engine::RunUntil([&] { return player->IsDone(); }, 60 * 2400));
    coinMoves.Dispose();
    gemMoves.Dispose();
    EXPECT_EQ(player->Failures(), 0);
    std::string said;
    for (const auto& line : player->Lines()) said += line + "\n";
    EXPECT_NE(said.find(" | shop "), std::string::npos) << said;
    EXPECT_NE(said.find(" | wardrobe "), std::string::npos) << said;

    // The ledger sums what the runner's lines say was gained and spent, with its sign. Starting at
    // 2000 with a ledger of -250, the balance has to end at 1750.
    const testing::AutoplayLedger ledger = testing::LedgerOf(player->Lines());
    EXPECT_EQ(stats->CoinsCount().Value(), coins + ledger.coins) << said;
    EXPECT_EQ(stats->GemsCount().Value(), gems + ledger.gems) << said;
    int reports = 0;
    for (const auto& line : log.Lines())
        if (line.text.rfind("-----[Plovix]: Track", 0) == 0 &&
            (line.text.find("Income  amount:") != std::string::npos ||
             line.text.find("Outcome  amount:") != std::string::npos))
            ++reports;
    // A move without a report, or a report without a move, breaks the equality, unless the two
    // happen to cancel out.
    EXPECT_EQ(reports, moves) << "one report per move of a balance";
}

}  // namespace
}  // namespace kitchen
