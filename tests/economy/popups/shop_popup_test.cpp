/*
 * Plays the shop popup through taps and checks the outcome in balances, equipped items, cell
 * states and log lines. Open shows the popup and gives it time to settle; a test then uses the
 * authored tabs or adds one over items the fixture owns. The roulette tests follow one path: the
 * button shows a price, a hop list is made from the closed cells, the interface is held while the
 * hops run, and the cell of the last hop is bought. The closing and preview tests check what is
 * released, and when.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "economy/costs/currency_cost_values.h"
#include "economy/costs/upgradable_cost_values.h"
#include "economy/popups/shop_popup.h"
#include "economy/shop/shop_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"
#include "foundation/ui/popups/popup_manager.h"
#include "tests/economy/popups/shop_fixture.h"

namespace kitchen {
namespace {

using engine::Engine;

class ShopPopupTest : public testing::PopupTest {
protected:
    ShopPopup* Open(int tabIndex) {
        auto* popup = dynamic_cast<ShopPopup*>(GUIManager::ShowPopup(PopupType::Shop, nullptr, nullptr));
        // Not an ASSERT, because gtest's fatal checks need a function that returns void. A failed
        // open therefore carries on, which is why the next line guards against null, and null
        // reaches the caller.
        EXPECT_NE(popup, nullptr);
        if (popup) popup->Initialize(tabIndex);
        // Forty frames let the opening animations finish, so tests can check Shown straight after
        // this call.
        Steps(40);
        return popup;
    }
    // A tab of the popup's template over a catalogue entry of the test's own.
    ShopScreenTab* OwnTab(ShopPopup* popup, const ShopInfo::ShopItemsTypesGroupInfo& info) {
        // Placed under the popup's own tab parent, so it sits beside the authored tabs; tests that
        // add several destroy each one before making the next.
        ShopScreenTab* tab = engine::Instantiate(popup->tabTemplate.Get(), popup->tabParent.Get(), false);
        tab->Initialize(info);
        Engine::Step();
        return tab;
    }
    // Keys are the prefix followed by the index: a count of 2 with prefix 77 gives 770 and 771, so
    // prefixes must differ between groups for the keys to stay unique. The items are not default
    // and therefore start closed. The group only points at them; the fixture owns them.
    ShopInfo::ShopItemsGroupInfo Group(int count, const std::string& prefix, std::vector<CostValue*> costs = {}) {
        ShopInfo::ShopItemsGroupInfo group;
        group.groupKey = "shop_group_knives";
        group.costsValues = std::move(costs);
        for (int i = 0; i < count; ++i) group.shopItems.push_back(OwnItem(prefix + std::to_string(i)));
        return group;
    }
    // Searches each page of the tab, skips cells without an item, and gives null when the key is
    // not there.
    static ShopScreenCell* CellOf(ShopScreenTab* tab, const std::string& key) {
        for (ShopScreenGroup* group : tab->Groups())
            for (ShopScreenPage* page : group->Pages())
                for (ShopScreenCell* cell : page->Cells())
                    if (cell->ShopItem() && cell->ShopItem()->ContentKey() == key) return cell;
        return nullptr;
    }
    static ShopScreenTab* TabOf(ShopPopup* popup, ItemType type) {
        for (ShopScreenTab* tab : popup->Tabs())
            if (tab->ItemType() == type) return tab;
        return nullptr;
    }
    // A button counts as shown only when it takes input and its show animation has reached the
    // end, so one that is still animating in is reported as not shown.
    static bool Shown(UIAnimatedButtonWrapper* button) {
        return button->Button()->interactable &&
               button->ShowAnimation()->CurrentState() == MTweens::MTweenState::EndState;
    }
};

TEST_F(ShopPopupTest, GroupsAreCutIntoPagesOfNineThatNeverMixGroups) {
    // Item counts of the cost groups, and the cell counts expected on the pages in order.
    struct Case {
        std::vector<int> groups;
        std::vector<int> pages;
    };
    // Ten items spill one onto a second page and twenty make 9, 9 and 2. Two groups of four stay
    // on two pages, although eight cells would fit on one.
    const Case cases[] = {{{9}, {9}}, {{10}, {9, 1}}, {{20}, {9, 9, 2}}, {{4, 4}, {4, 4}}};
    ShopPopup* popup = Open(0);
    int made = 0;
    for (const Case& c : cases) {
        ShopInfo::ShopItemsTypesGroupInfo info;
        info.type = ItemType::Knife;
        // The counter runs on across the cases, so the prefixes are 90, 91, 92 and so on, and no
        // two groups share a key.
        for (int count : c.groups) info.costsGroups.push_back(Group(count, "9" + std::to_string(made++)));
        ShopScreenTab* tab = OwnTab(popup, info);
        std::vector<int> pages;
        for (ShopScreenGroup* group : tab->Groups())
            for (ShopScreenPage* page : group->Pages()) pages.push_back(static_cast<int>(page->Cells().size()));
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(tab->horizontalScrollSnap->PageCount(), static_cast<int>(c.pages.size()));
        // There is one pagination toggle for each page, so the toggles, the scroll snap and the
        // tab must agree on the count.
        EXPECT_EQ(static_cast<int>(tab->paginationToggleParent->Children().size()), tab->PagesCount());
        if (c.pages.size() == 1) {
            EXPECT_FALSE(Shown(tab->previousPageButton.Get()));
            EXPECT_FALSE(Shown(tab->nextPageButton.Get())) << "a single page shows no arrow";
        }
        // The tab is removed and a frame run before the next case, so the cases do not pile up
        // under the popup.
        engine::Destroy(tab->GetGameObject());
        Engine::Step();
    }
}

TEST_F(ShopPopupTest, RouletteHopsVisitEveryClosedCellOnceBeforeAnyAgainAndNeverTwiceInARow) {
    struct Case {
        int closed;
        int count;
    };
    ShopPopup* popup = Open(0);
    // The counts cover a list that ends midway through a round (2 cells, 3 hops), one of whole
    // rounds (5 cells, 10 hops), and several rounds with a hop left over (3 cells, 10 hops).
    for (const Case& c : {Case{2, 3}, Case{5, 10}, Case{3, 10}}) {
        ShopInfo::ShopItemsTypesGroupInfo info;
        info.costsGroups.push_back(Group(c.closed, "8" + std::to_string(c.closed)));
        ShopScreenTab* tab = OwnTab(popup, info);
        ShopScreenPage* page = tab->FindPage(0);
        const std::vector<ShopScreenCell*> cells = page->Cells();
        const std::vector<ShopScreenCell*> hops = page->CreateRouletteSelectionList(cells, c.count);
        ASSERT_EQ(static_cast<int>(hops.size()), c.count);
        for (size_t i = 1; i < hops.size(); ++i) EXPECT_NE(hops[i], hops[i - 1]) << "hop " << i;
        // Steps through whole rounds only: 3 cells and 10 hops check the rounds from 0, 3 and 6,
        // and leave the tenth hop to the neighbour check above. A set smaller than the round means
        // a cell came twice.
        for (size_t from = 0; from + cells.size() <= hops.size(); from += cells.size()) {
            const std::set<ShopScreenCell*> round(hops.begin() + static_cast<long>(from),
                                                  hops.begin() + static_cast<long>(from + cells.size()));
            EXPECT_EQ(round.size(), cells.size()) << "each cell once from hop " << from;
        }
        if (c.closed == 2) {
            EXPECT_EQ(hops[0], hops[2]) << "two cells alternate";
        }
        // Building the list again gives the same hops, which lets another test work out the winner
        // before it taps the button.
        EXPECT_EQ(page->CreateRouletteSelectionList(cells, c.count), hops) << "the seed fixes the hops";
        engine::Destroy(tab->GetGameObject());
        Engine::Step();
    }
}

TEST_F(ShopPopupTest, OneClosedCellIsBoughtAtOnceAndReportedAfterTheBuyClick) {
    // Exactly the price on the button, so the purchase takes the balance to 0 and also shows that
    // an equal balance is enough.
    SetCoins(500);
    ShopPopup* popup = Open(1);
    ShopScreenTab* tab = TabOf(popup, ItemType::TablewarePack);
    ASSERT_TRUE(tab->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(Shown(tab->activeRouletteButton.Get()));
    EXPECT_EQ(tab->activeRouletteButton->Label()->GetText(), "500");
    engine::LogCapture log;
    ShopScreenCell* porcelain = CellOf(tab, "26");
    ASSERT_FALSE(porcelain->ShopItem()->IsOpen());
    Tap(tab->activeRouletteButton.Get());
    EXPECT_TRUE(porcelain->ShopItem()->IsOpen()) << "bought in the tap's frame, no hops";
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(porcelain->IsSelected());
    EXPECT_EQ(Equipped(ItemType::TablewarePack), "26") << "the bought item is equipped";
    const auto& lines = log.Lines();
    const auto at = [&](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) { return l.text == text; });
    };
    const auto click = at("-----[Plovix]: TrackClick  screen:buy element:shop_tableware_pack");
    const auto spend = at("-----[Plovix]: TrackSoftOutcome  amount:500 total:500 place:shop_tableware_pack");
    ASSERT_NE(click, lines.end());
    ASSERT_NE(spend, lines.end());
    // Both iterators point into the same list of lines, so comparing them compares the order of
    // logging: the click has to come before the charge.
    EXPECT_LT(click, spend);
    EXPECT_TRUE(GUIManager::Instance()->InputHolders().empty()) << "the roulette lets the interface go";
    // The button needs some frames to hide after the purchase, so its absence is checked later
    // than the purchase itself.
    Steps(30);
    EXPECT_FALSE(Shown(tab->activeRouletteButton.Get())) << "nothing closed is left on the page";
}

TEST_F(ShopPopupTest, TwoClosedCellsHopThreeTimesAndTheThirdHopIsBought) {
    SetCoins(100);
    ShopPopup* popup = Open(0);
    ShopScreenTab* tab = TabOf(popup, ItemType::Knife);
    ShopScreenPage* page = tab->FindPage(0);
    std::vector<ShopScreenCell*> closed;
    for (ShopScreenCell* cell : page->Cells())
        if (!cell->ShopItem()->IsOpen()) closed.push_back(cell);
    ASSERT_EQ(closed.size(), 2u);
    // Predicts the roulette from the same closed cells and the hop count of 3 before the tap
    // starts it; the last entry is the expected purchase.
    const std::vector<ShopScreenCell*> hops = page->CreateRouletteSelectionList(closed, 3);
    CostValue* cost = nullptr;
    // Returns the price and hands back, through the reference, the cost value that it came from.
    const int price = tab->GetRouletteCost(page, cost);
    auto* upgradable = dynamic_cast<CoinsUpgradableCostValue*>(cost);
    ASSERT_NE(upgradable, nullptr) << "the knives pay a price that grows with what is open";
    // No knife has been bought yet, so the price is that of level 0; after the purchase the button
    // shows level 1.
    EXPECT_EQ(price, upgradable->GetCost(0));
    ASSERT_TRUE(Shown(tab->activeRouletteButton.Get()));
    engine::LogCapture log;
    Tap(tab->activeRouletteButton.Get());
    EXPECT_FALSE(GUIManager::Instance()->InputHolders().empty()) << "the interface waits for the hops";
    // The winner is still closed right after the tap: it opens only when the hops are over, within
    // the 120 frames below.
    EXPECT_FALSE(hops[2]->ShopItem()->IsOpen());
    Steps(120);
    EXPECT_TRUE(hops[2]->ShopItem()->IsOpen());
    // With two cells and no repeat in a row, the third hop has to return to the first cell, and
    // the other cell stays closed.
    EXPECT_EQ(hops[0], hops[2]);
    EXPECT_FALSE(hops[1]->ShopItem()->IsOpen());
    EXPECT_EQ(Coins(), 100 - price);
    // The reported total is the balance before the charge, so it reads 100 and not what is left.
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackSoftOutcome  amount:" + std::to_string(price) +
                        " total:100 place:shop_knife"));
    EXPECT_TRUE(GUIManager::Instance()->InputHolders().empty());
    Steps(30);
    EXPECT_EQ(tab->activeRouletteButton->Label()->GetText(), std::to_string(upgradable->GetCost(1)))
        << "the next roulette costs the next level";
}

TEST_F(ShopPopupTest, TheRouletteAlwaysEndsAndLetsTheInterfaceGo) {
    SetCoins(1000);
    ShopPopup* popup = Open(0);
    ShopScreenTab* tab = TabOf(popup, ItemType::Knife);
    ShopScreenPage* page = tab->FindPage(0);
    // No hops authored: a closed cell is bought at once.
    page->rouletteDesc.twoObjectsSelectedCount = 0;
    Tap(tab->activeRouletteButton.Get());
    int opened = 0;
    // Counts knives opened by purchase; the default ones are left out because they are open from
    // the start.
    for (ShopScreenCell* cell : page->Cells()) opened += cell->ShopItem()->IsOpen() && !cell->ShopItem()->IsDefault();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(GUIManager::Instance()->InputHolders().empty());

    // A popup gone in the middle of the hops never keeps the interface locked.
    ItemType type = ItemType::Knife;
    ShopInfo::ShopItemsTypesGroupInfo info;
    info.type = type;
    CostValue* coins = nullptr;
    // Keeps the first coin cost in the manager's list, so the group gets a price the roulette can
    // charge.
    for (CostValue* candidate : ShopManager::Instance()->CostValues())
        if (!coins && dynamic_cast<CoinsCostValue*>(candidate)) coins = candidate;
    // Four closed items make the roulette hop, so there is a running state to interrupt.
    info.costsGroups.push_back(Group(4, "66", {coins}));
    ShopScreenTab* own = OwnTab(popup, info);
    Steps(30);
    ASSERT_TRUE(Shown(own->activeRouletteButton.Get()));
    Tap(own->activeRouletteButton.Get());
    ASSERT_TRUE(own->IsRouletteRunning());
    EXPECT_FALSE(GUIManager::Instance()->InputHolders().empty());
    // Destroys the popup while its roulette is running, so the hold on the interface has to be
    // released without the last hop being reached.
    engine::Destroy(popup->GetGameObject());
    Steps(2);
    EXPECT_TRUE(GUIManager::Instance()->InputHolders().empty());
}

TEST_F(ShopPopupTest, ARouletteThatCannotBePaidDoesNothing) {
    ShopPopup* popup = Open(1);
    ShopScreenTab* tab = TabOf(popup, ItemType::TablewarePack);
    // One coin below the price of 500.
    SetCoins(499);
    Steps(30);
    engine::LogCapture log;
    Tap(tab->activeRouletteButton.Get());
    Steps(5);
    EXPECT_EQ(Coins(), 499);
    EXPECT_FALSE(CellOf(tab, "26")->ShopItem()->IsOpen());
    // A refused tap leaves no buy click in the log, and not only no charge.
    EXPECT_FALSE(log.HasSubstring("screen:buy"));

    // A group priced in nothing the roulette takes shows a price no balance reaches.
    ShopInfo::ShopItemsTypesGroupInfo info;
    CostValue* video = nullptr;
    for (CostValue* candidate : ShopManager::Instance()->CostValues())
        if (dynamic_cast<RewardedVideoCostValue*>(candidate)) video = candidate;
    info.costsGroups.push_back(Group(2, "77", {video}));
    ShopScreenTab* own = OwnTab(popup, info);
    own->CheckRouletteButtonGroup();
    // The largest value of a 32-bit signed int, shown on the label as it is.
    EXPECT_EQ(own->activeRouletteButton->Label()->GetText(), "2147483647");
    SetCoins(1000000);
    CostValue* none = nullptr;
    // Even a million coins change nothing: the price stays kNoRoulettePrice and the cost pointer
    // stays null, so a caller has to expect null together with that price.
    EXPECT_EQ(own->GetRouletteCost(own->FindPage(0), none), kNoRoulettePrice);
    EXPECT_EQ(none, nullptr);
}

TEST_F(ShopPopupTest, OpensOnTheAskedTabAtOnceAndTheShownTabsButtonSendsNothing) {
    ShopPopup* popup = Open(1);
    ASSERT_EQ(popup->CurrentItemType(), ItemType::TablewarePack);
    for (ShopScreenTab* tab : popup->Tabs())
        EXPECT_EQ(tab->GetGameObject()->ActiveSelf(), tab->ItemType() == ItemType::TablewarePack);
    for (ShopScreenTabButton* button : popup->TabButtons())
        EXPECT_EQ(button->activeRoot->ActiveSelf(), button->ItemType() == ItemType::TablewarePack);
    // At once: the preview's camera stands at the tableware pose already.
    ShopScreenScene* scene = popup->shopPreview->PreviewScene();
    ASSERT_NE(scene, nullptr);
    const auto* pose = scene->FindInfo(ItemType::TablewarePack)->cameraTransform.Get();
    // Compared by distance with a small tolerance, since the positions are floating-point values.
    EXPECT_LT(glm::distance(scene->Camera()->GetTransform()->GetPosition(), pose->GetPosition()), 1e-3f);

    // Capturing starts after the popup has opened, so lines logged by the opening itself cannot
    // satisfy or spoil the checks below.
    engine::LogCapture log;
    Tap(popup->TabButtons()[1]);
    EXPECT_FALSE(log.HasSubstring("shop_tab_")) << "the shown tab again sends nothing";
    Tap(popup->TabButtons()[0]);
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackClick  screen:shop_tab_Knife element:shop"));
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackScreen  screen:shop_tab_Knife"));
    EXPECT_EQ(popup->CurrentItemType(), ItemType::Knife);
    EXPECT_FALSE(TabOf(popup, ItemType::TablewarePack)->GetGameObject()->ActiveSelf());
}

TEST_F(ShopPopupTest, TappingAnOpenCellEquipsItAndReplacesOnlyItsStand) {
    ShopItemBase* santoku = nullptr;
    ASSERT_TRUE(ShopManager::Instance()->TryGetShopItem("15", santoku));
    // Opened before the popup is shown, so the cell for 15 is already an open one when it is
    // built.
    santoku->Open(OpenItemMethodType::SoftMoney, nullptr);
    ShopPopup* popup = Open(0);
    ShopScreenTab* tab = TabOf(popup, ItemType::Knife);
    ShopScreenCell* chef = CellOf(tab, "14");
    EXPECT_TRUE(chef->IsSelected()) << "the default knife is the one in use";
    ShopScreenScene* scene = popup->shopPreview->PreviewScene();
    // Kept for comparing addresses after the tap: a changed knife pointer means its stand was
    // refilled, an unchanged tableware pointer means the other was left alone. The old knife is
    // never dereferenced.
    engine::GameObject* knifeBefore = scene->PreviewOf(ItemType::Knife);
    engine::GameObject* tableware = scene->PreviewOf(ItemType::TablewarePack);
    ASSERT_NE(knifeBefore, nullptr);
    ASSERT_NE(tableware, nullptr);

    Tap(CellOf(tab, "15"));
    EXPECT_EQ(Equipped(ItemType::Knife), "15");
    EXPECT_TRUE(CellOf(tab, "15")->IsSelected());
    EXPECT_FALSE(chef->IsSelected());
    EXPECT_NE(scene->PreviewOf(ItemType::Knife), knifeBefore);
    EXPECT_EQ(scene->PreviewOf(ItemType::TablewarePack), tableware);

    // A closed item's cell takes the tap without a change.
    Tap(CellOf(tab, "16"));
    EXPECT_EQ(Equipped(ItemType::Knife), "15");
    EXPECT_FALSE(CellOf(tab, "16")->IsSelected());
}

TEST_F(ShopPopupTest, ClosingRebuildsTheLevelOnceAndAsksForTheInterstitialLater) {
    ShopPopup* popup = Open(0);
    // The Ref turns false once the popup is destroyed, which a plain pointer could not tell.
    engine::Ref<ShopPopup> alive(popup);
    engine::LogCapture log;
    Tap(popup->backButton.Get());
    EXPECT_EQ(restaurant->rebuilds, 1);
    EXPECT_TRUE(log.Has("-----[Plovix]: TrackClick  screen:close element:shop"));
    EXPECT_FALSE(log.HasSubstring("ad_interstitial_shop_close")) << "not before the delay";
    // The popup still exists here because it is hiding; the closing must already be under way for
    // the first tap to make this one harmless.
    Tap(popup->backButton.Get());
    EXPECT_EQ(restaurant->rebuilds, 1) << "a second tap while it hides does nothing";
    // Sixty frames cover both the hiding and the delay before the interstitial.
    Steps(60);
    EXPECT_TRUE(log.Has("-----[Plovix]: ShowInterstitial  place:ad_interstitial_shop_close"));
    EXPECT_FALSE(alive) << "the popup is gone once hidden";
    EXPECT_TRUE(PopupManager::Instance()->ActivePopups().empty());
}

TEST_F(ShopPopupTest, ThePreviewOwnsATextureTwiceItsWholeSizeWhileEnabled) {
    ShopPopup* popup = Open(0);
    engine::GameObject* go = engine::GameObject::Create("Preview", popup->GetTransform());
    // Stays inactive while the fields and the item types are set, because enabling it is what
    // starts the texture and the scene.
    go->SetActive(false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    // The fractions show the order of the arithmetic: 300.7 is cut to 300 and then doubled to 600,
    // whereas doubling first would give 601.
    rect->SetSizeDelta(engine::Vector2(300.7f, 200.2f));
    auto* raw = go->AddComponent<engine::RawImage>();
    auto* preview = go->AddComponent<UIShopPreview>();
    preview->rawImage = raw;
    preview->rectTransform = rect;
    preview->sceneTemplate = popup->shopPreview->sceneTemplate;
    preview->Initialize({ItemType::Knife});
    go->SetActive(true);
    EXPECT_EQ(preview->CurrentRenderTexture(), nullptr) << "made one frame later";
    Engine::Step();
    engine::RenderTexture* texture = preview->CurrentRenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 600);
    EXPECT_EQ(texture->GetHeight(), 400);
    EXPECT_EQ(texture->GetDepth(), 24);
    EXPECT_EQ(texture->antiAliasing, 4);
    EXPECT_EQ(raw->GetTexture(), texture);
    ShopScreenScene* scene = preview->PreviewScene();
    ASSERT_NE(scene, nullptr);
    // The scene's camera draws into the same texture that the raw image shows; a different one on
    // either side would leave the preview blank.
    EXPECT_EQ(scene->Camera()->targetTexture.Get(), texture);
    EXPECT_NE(scene->PreviewOf(ItemType::Knife), nullptr);
    EXPECT_EQ(scene->PreviewOf(ItemType::Kitchen), nullptr) << "only the types handed over";

    // Refs instead of the plain pointers above, so the test can see both objects destroyed after
    // the preview is disabled.
    engine::Ref<engine::RenderTexture> oldTexture(texture);
    engine::Ref<ShopScreenScene> oldScene(scene);
    go->SetActive(false);
    Engine::Step();
    EXPECT_FALSE(oldTexture);
    EXPECT_FALSE(oldScene);
    // Enabling again takes one frame, as the first time, and makes a new texture and scene in
    // place of the destroyed ones.
    go->SetActive(true);
    Engine::Step();
    EXPECT_NE(preview->CurrentRenderTexture(), nullptr);
    EXPECT_NE(preview->PreviewScene(), nullptr);
}

}  // namespace
}  // namespace kitchen
