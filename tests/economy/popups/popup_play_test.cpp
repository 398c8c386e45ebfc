/*
 * Plays the shop and wardrobe popups by themselves, as an autoplay run does, and checks what each
 * visit buys, equips, notes and reports. A visit opens the popup, starts its play routine as a
 * coroutine on a separate host and steps the engine until the popup should be closed. The choices
 * come from a fixed number, so a visit repeats exactly for the same balance. The tests use the
 * routines directly or go through the registered screen drivers, where the notes land in a context
 * double.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/screen_drivers.h"
#include "core/level/autoplay/autoplay_context.h"
#include "core/level/autoplay/screen_drivers.h"
#include "economy/popups/popup_play.h"
#include "economy/shop/shop_manager.h"
#include "foundation/ui/popups/popup_manager.h"
#include "tests/economy/popups/shop_fixture.h"

namespace kitchen {
namespace {

// Runs a popup routine the way a driver does and keeps its notes.
class PlayHost : public engine::Component {};

// A run's context that keeps the notes and always chooses the same.
class ContextDouble : public AutoplayContext {
public:
    AutoplayFinger& Finger() override { return finger; }
    void Note(const std::string& text) override { notes.push_back(text); }
    void Write(const std::string&) override {}
    bool Once(const std::string&) override { return true; }
    // Takes the second option when there are several and the first otherwise, so the index stays
    // in range for a count of one.
    int Choose(int count) override { return count > 1 ? 1 : 0; }
    int LevelsLeft() const override { return 1; }
    AutoplayFinger finger;
    std::vector<std::string> notes;
};

class PopupPlayTest : public testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        AddCookAndWardrobe();
        host = engine::GameObject::Create("Host")->AddComponent<PlayHost>();
        engine::Engine::Step();
    }
    PopupPlayer Player(int choice) {
        PopupPlayer player;
        player.finger = &autoFinger;
        player.note = [this](const std::string& text) { notes.push_back(text); };
        // The remainder keeps a fixed choice inside the offered range: choice 2 picks index 2 of
        // five options but index 0 of two. The count must not be zero.
        player.choose = [choice](int count) { return choice % count; };
        return player;
    }
    // One visit played to its end, as a driver plays it.
    void VisitShop(int choice) {
        auto* shop = dynamic_cast<ShopPopup*>(GUIManager::ShowPopup(PopupType::Shop, nullptr, nullptr));
        ASSERT_NE(shop, nullptr);
        shop->Initialize(0);
        // Runs on the host because the popup is closed during the visit; the routine holds a Ref
        // to the popup, not a bare pointer.
        host->StartCoroutine(PlayShop(engine::Ref<ShopPopup>(shop), Player(choice)));
        // A fixed budget of frames, not a wait for the end: a visit that needs more than 700 would
        // fail the checks that follow.
        Steps(700);
    }
    void VisitWardrobe(int choice) {
        restaurant->ShowWardrobe();
        // The wardrobe is opened through the restaurant, which returns no popup, so it is picked
        // up as the last entry of the active list.
        auto* wardrobe = dynamic_cast<WardrobePopup*>(PopupManager::Instance()->ActivePopups().back());
        ASSERT_NE(wardrobe, nullptr);
        host->StartCoroutine(PlayWardrobe(engine::Ref<WardrobePopup>(wardrobe), Player(choice)));
        Steps(700);
    }
    static bool Open(PopupType type) {
        for (Popup* popup : PopupManager::Instance()->ActivePopups())
            if (popup->Type() == type) return true;
        return false;
    }

    PlayHost* host = nullptr;
    AutoplayFinger autoFinger;
    std::vector<std::string> notes;
};

TEST_F(PopupPlayTest, TheShopIsPlayedWithTheRouletteWhenItPaysAndClosed) {
    // 600 coins cover the 500 coin roulette once and leave 100, which is too little for the second
    // visit below.
    SetCoins(600);
    VisitShop(1);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "shop roulette porcelain_tableware -500") << "the chosen tab's roulette";
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Equipped(ItemType::TablewarePack), "26");
    EXPECT_FALSE(Open(PopupType::Shop)) << "closed after";
    EXPECT_EQ(restaurant->rebuilds, 1) << "the next level takes what was equipped";

    // Without the coins, another open item is equipped instead.
    notes.clear();
    // Index 1 is chosen again, but with 100 coins the roulette cannot be paid, so the visit falls
    // back to equipping and the balance is not charged.
    VisitShop(1);
    EXPECT_EQ(notes, std::vector<std::string>{"shop equipped classic_tableware"});
    EXPECT_EQ(Equipped(ItemType::TablewarePack), "20");
}

TEST_F(PopupPlayTest, TheWardrobeTriesASkinOnBuysItWhenItPaysAndCloses) {
    // The apron costs 250, so the visit ends with 50 coins.
    SetCoins(300);
    VisitWardrobe(0);
    EXPECT_EQ(notes, (std::vector<std::string>{"wardrobe tried striped_apron", "wardrobe bought striped_apron -250"}))
        << "the note says what was paid";
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(Equipped(ItemType::CookBody), "81");
    EXPECT_FALSE(Open(PopupType::Wardrobe));
    EXPECT_EQ(restaurant->wardrobeHides, 1);

    // Hats cost gems the player has not: tried on, not bought.
    notes.clear();
    // Choice 2 leads to the hat. The single note shows that trying on is noted by itself, and the
    // equipped head must not be the one tried on.
    VisitWardrobe(2);
    EXPECT_EQ(notes, std::vector<std::string>{"wardrobe tried pumpkin_head"});
    EXPECT_NE(Equipped(ItemType::CookHead), "91");
}

TEST_F(PopupPlayTest, TheRunsDriversPlayThePopupsAndNoteIntoTheLevelsLine) {
    RegisterAllScreenDrivers();
    ContextDouble context;
    SetCoins(600);
    auto* shop = dynamic_cast<ShopPopup*>(GUIManager::ShowPopup(PopupType::Shop, nullptr, nullptr));
    shop->Initialize(0);
    // Held until the test ends, so the driver outlives the coroutine started from its Play.
    std::unique_ptr<ScreenDriver> driver = ScreenDrivers::MakePopup(PopupType::Shop);
    ASSERT_NE(driver, nullptr);
    host->StartCoroutine(driver->Play(*shop, context));
    Steps(700);
    EXPECT_EQ(context.notes, std::vector<std::string>{"shop roulette porcelain_tableware -500"});

    restaurant->ShowWardrobe();
    auto* wardrobe = PopupManager::Instance()->ActivePopups().back();
    std::unique_ptr<ScreenDriver> dresser = ScreenDrivers::MakePopup(PopupType::Wardrobe);
    ASSERT_NE(dresser, nullptr);
    host->StartCoroutine(dresser->Play(*wardrobe, context));
    Steps(700);
    ASSERT_GE(context.notes.size(), 2u);
    // Searching backwards from position 0 matches only at the start, which makes this a prefix
    // check; the item tried on is left open.
    EXPECT_EQ(context.notes[1].rfind("wardrobe tried ", 0), 0u);
    EXPECT_FALSE(Open(PopupType::Wardrobe));
}

TEST_F(PopupPlayTest, EveryBalanceChangeOfTheVisitsIsExactlyOneReportedCharge) {
    SetCoins(900);
    StatisticsManager::Instance()->GemsCount().SetValue(7);
    // Every change of either balance, as the text its report must have.
    std::vector<std::string> changes;
    // Makes one watcher per balance, each with its own last value. The first value received only
    // replaces the -1 and counts as no change. Later, a fall from 900 to 400 coins is recorded as
    // SoftOutcome with amount 500 and total 900: the total is the balance before the change.
    auto watch = [&changes](const char* kind) {
        return [&changes, kind, last = -1](const int& value) mutable {
            if (last >= 0 && value != last)
                changes.push_back(std::string(kind) + (value > last ? "Income  amount:" : "Outcome  amount:") +
                                  std::to_string(value > last ? value - last : last - value) +
                                  " total:" + std::to_string(last));
            last = value;
        };
    };
    auto coins = StatisticsManager::Instance()->CoinsCount().Subscribe(watch("Soft"));
    auto gems = StatisticsManager::Instance()->GemsCount().Subscribe(watch("Hard"));
    engine::LogCapture log;
    for (int visit = 0; visit < 3; ++visit) {
        VisitShop(visit);
        // The shop gets choices 0, 1 and 2 and the wardrobe 0, 2 and 4, so the visits vary while
        // sharing the same shrinking balances.
        VisitWardrobe(visit * 2);
    }
    // Disposed while changes still exists, because both watchers write to it by reference.
    coins.Dispose();
    gems.Dispose();
    ASSERT_GE(changes.size(), 3u) << "the visits bought things";
    std::vector<std::string> reports;
    for (const auto& line : log.Lines())
        if (line.text.find("Track") != std::string::npos &&
            (line.text.find("Income") != std::string::npos || line.text.find("Outcome") != std::string::npos))
            reports.push_back(line.text);
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(reports.size(), changes.size()) << "one report per change";
    // Pairs changes and reports by position, so their order must agree as well. The comparison
    // ends at the place label because the watcher cannot know where the money was spent.
    for (size_t i = 0; i < changes.size(); ++i)
        EXPECT_EQ(reports[i].find("-----[Plovix]: Track" + changes[i] + " place:"), 0u) << reports[i] << " for " << changes[i];
}

}  // namespace
}  // namespace kitchen
